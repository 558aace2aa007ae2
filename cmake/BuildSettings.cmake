# Values fixed at build time and handed to the code through a generated header.

# The key that enciphers the key file "iconLogo.ico" in the program folder. Every build that is to read
# the key files of another must use the same value, so keep the default unless all key files are written anew.
set(TAFEL_KEY_FILE_KEY "6d2b94e07c1a53f8" CACHE STRING "Key of the key file: 16 hexadecimal digits")
string(LENGTH "${TAFEL_KEY_FILE_KEY}" _tafel_key_length)
if(NOT _tafel_key_length EQUAL 16 OR NOT TAFEL_KEY_FILE_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "TAFEL_KEY_FILE_KEY must consist of exactly 16 hexadecimal digits")
endif()
string(SUBSTRING "${TAFEL_KEY_FILE_KEY}" 0 8 TAFEL_KEY_FILE_KEY_HIGH)
string(SUBSTRING "${TAFEL_KEY_FILE_KEY}" 8 8 TAFEL_KEY_FILE_KEY_LOW)
unset(_tafel_key_length)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
