# tolvane_layer(<Name> [layers below...])
# Makes the static library tolvane_<name> and the QML module Tolvane.<Name> from every .h, .cpp and .qml
# file under the calling folder. QML files and headers with QML types need names unique in their layer.
function(tolvane_layer name)
    string(TOLOWER "tolvane_${name}" target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE qml RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS *.qml)

    foreach(file IN LISTS qml)
        cmake_path(GET file FILENAME alias)
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
        if(singleton)
            set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # Compiling QML ahead of time shortens scene loads, but slows the edit-build cycle.
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        set(cachegen NO_CACHEGEN)
    endif()

    # CMake 3.25 does not run moc again for a header that is only added.
    if(NOT "${sources}" STREQUAL "${${target}_known_sources}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        set(${target}_known_sources "${sources}" CACHE INTERNAL "")
    endif()

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI Tolvane.${name} VERSION 1.0 RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/Tolvane/${name}"
        NO_PLUGIN NO_LINT NO_IMPORT_SCAN ${cachegen}
        QML_FILES ${qml})
    target_link_libraries(${target} PUBLIC tolvane_libraries ${ARGN})
    target_precompile_headers(${target} REUSE_FROM tolvane_pch)

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND "-idirafter")
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp"
        PROPERTIES COMPILE_OPTIONS "${folders}")
endfunction()
