#include "apps/notizen/NTextEdit.h"
