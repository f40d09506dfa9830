# The development file's keys and accounts are public, so they must never reach participants' devices.
file(READ "${TOLVANE_SETTINGS}" settings)
string(JSON development ERROR_VARIABLE unmarked GET "${settings}" development)
if(TOLVANE_DISTRIBUTION AND development)
    message(FATAL_ERROR "A build for distribution needs your own settings: pass -DTOLVANE_SETTINGS=<file>.")
endif()
unset(settings)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TOLVANE_SETTINGS}")
