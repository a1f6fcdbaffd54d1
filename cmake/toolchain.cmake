# Runs before project(): picks the compiler unless the caller has named one.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(VELMORA_CLANG NAMES clang++-19 clang++)
    if(VELMORA_CLANG)
        set(CMAKE_CXX_COMPILER ${VELMORA_CLANG})
    endif()
endif()

find_program(VELMORA_CCACHE ccache)
if(VELMORA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VELMORA_CCACHE})
endif()

set(CMAKE_CXX_FLAGS_RELEASE "-O2" CACHE STRING "Flags of the optimised build")
