include(GoogleTest)

add_library(velmora_base INTERFACE)
target_include_directories(velmora_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(velmora_base INTERFACE fmt::fmt glm::glm Threads::Threads)

# velmora_library(FOLDER [LIBRARY...]) makes velmora_<folder> of the sources below FOLDER, a main.cpp excepted.
# The objects are linked whole, because scenes reach components by name and no symbol refers to them.
function(velmora_library folder)
    string(REPLACE "/" "_" name velmora_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE velmora_base)
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        target_link_libraries(${name}_objects PRIVATE velmora_base ${ARGN})
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
        target_link_libraries(${name} INTERFACE "$<LINK_ONLY:${name}_objects>")
    endif()
endfunction()

# velmora_tests(FOLDER [LIBRARY...]) makes test-<folder>. CTest runs each case in a process of its own.
function(velmora_tests folder)
    string(REPLACE "/" "-" name test-${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE GTest::gmock_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()
