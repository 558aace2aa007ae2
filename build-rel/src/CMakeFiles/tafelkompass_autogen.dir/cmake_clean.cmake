file(REMOVE_RECURSE
  "CMakeFiles/tafelkompass_autogen"
  "tafelkompass_autogen/include/forms/ui_FileDialog.h"
  "tafelkompass_autogen/include/forms/ui_HexKeyDialog.h"
  "tafelkompass_autogen/include/forms/ui_MyMessageBox.h"
  "tafelkompass_autogen/include/forms/ui_WelcomeDialog.h"
  "tafelkompass_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafelkompass_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
