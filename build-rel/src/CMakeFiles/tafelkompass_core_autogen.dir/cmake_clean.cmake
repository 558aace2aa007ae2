file(REMOVE_RECURSE
  "CMakeFiles/tafelkompass_core_autogen"
  "tafelkompass_core_autogen/include/forms/ui_FileDialog.h"
  "tafelkompass_core_autogen/include/forms/ui_HexKeyDialog.h"
  "tafelkompass_core_autogen/include/forms/ui_MyMessageBox.h"
  "tafelkompass_core_autogen/include/forms/ui_WelcomeDialog.h"
  "tafelkompass_core_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafelkompass_core_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
