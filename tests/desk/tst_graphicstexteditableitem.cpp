/*
 * Drives the desk's editable text item in a real QGraphicsScene, handing it key events through the
 * scene. Each test starts from a new scene with one focused, editable item in it. The tests check
 * what the item does with its text, the clipboard and its two key signals.
 */
#include "support/TestSupport.h"

#include "desk/GraphicsTextEditableItem.h"

#include <QClipboard>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTextCursor>

class TestGraphicsTextEditableItem : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scene = std::make_unique<QGraphicsScene>();
        m_item = new GraphicsTextEditableItem(nullptr, m_scene.get());
        m_item->setEditable();
        // Comes after setEditable, because a text item without interaction is not focusable and
        // the scene would refuse it the focus.
        m_scene->setFocusItem(m_item);
    }
    // The scene owns the item and deletes it too, so m_item dangles until the next init().
    void cleanup() { m_scene.reset(); }

    void addsItselfToTheScene() { QCOMPARE(m_item->scene(), m_scene.get()); }

    void editableSwitchesTheInteraction()
    {
        QCOMPARE(m_item->textInteractionFlags(), Qt::TextEditorInteraction);
        m_item->setEditable(false);
        QCOMPARE(m_item->textInteractionFlags(), Qt::NoTextInteraction);
    }

    void pasteDropsBlanksTabsAndLineBreaks()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("Anna Lena\tMaria\r\nSophie "));
        m_item->setPlainText(QStringLiteral("X"));
        QTextCursor cursor = m_item->textCursor();
        cursor.movePosition(QTextCursor::End);
        // textCursor() returns a copy, so the moved cursor has to be set back. Otherwise the names
        // would be pasted in front of the X.
        m_item->setTextCursor(cursor);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(m_scene->sendEvent(m_item, &paste));
        QCOMPARE(m_item->toPlainText(), QStringLiteral("XAnnaLenaMariaSophie"));
        // The clipboard keeps its blanks and line breaks: the cleaning applies to the pasted text
        // alone.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Anna Lena\tMaria\r\nSophie "));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("expected");
        // Tab raises both signals, tabPressed first. Enter of the number pad raises neither,
        // unlike Return.
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << QStringList{"tab", "enter"};
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << QStringList{"enter"};
        QTest::newRow("Enter of the number pad")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringList();
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << QStringList();
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, expected);
        // Both lambdas write into one list, which shows the order across the two signals; two
        // separate spies would not.
        QStringList seen;
        connect(m_item, &GraphicsTextEditableItem::tabPressed, this, [&] { seen << QStringLiteral("tab"); });
        connect(m_item, &GraphicsTextEditableItem::enterPressed, this,
                [&] { seen << QStringLiteral("enter"); });
        m_item->setPlainText(QStringLiteral("Name"));
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers),
                        key == Qt::Key_A ? QStringLiteral("a") : QString());
        m_scene->sendEvent(m_item, &press);
        QCOMPARE(seen, expected);
        // Neither signal changes the text.
        if (!expected.isEmpty())
            QCOMPARE(m_item->toPlainText(), QStringLiteral("Name"));
    }

private:
    std::unique_ptr<QGraphicsScene> m_scene;
    GraphicsTextEditableItem* m_item = nullptr;
};

TAFEL_TEST_MAIN(TestGraphicsTextEditableItem)
#include "tst_graphicstexteditableitem.moc"
