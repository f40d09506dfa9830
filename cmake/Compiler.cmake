if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 destroys lambda captures twice inside co_await. Use a preset (clang 19).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
include_directories("${PROJECT_SOURCE_DIR}")

if(TOLVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TOLVANE_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without the last two, every miss preprocesses the file and hashes the precompiled header again.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 CCACHE_INODECACHE=1 "${CCACHE}")
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

# The libraries every layer uses, and one precompiled header of them that all layers share.
set(TOLVANE_COMMON_HEADERS
    <algorithm> <chrono> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <vector>
    <QtCore/QtCore> <QColor> <QGuiApplication> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow>
    <nlohmann/json.hpp>)
add_library(tolvane_libraries INTERFACE)
target_link_libraries(tolvane_libraries INTERFACE
    Qt6::Quick Qt6::Network Qt6::Svg Qt6::Multimedia nlohmann_json::nlohmann_json)

file(CONFIGURE OUTPUT pch.cpp CONTENT "")
add_library(tolvane_pch OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
target_link_libraries(tolvane_pch PRIVATE tolvane_libraries)
target_precompile_headers(tolvane_pch PRIVATE ${TOLVANE_COMMON_HEADERS})
