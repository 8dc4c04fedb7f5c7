# The layer rule, made by the build: game code compiles against an include root that holds only the
# folders it may read, so a wrong include fails to compile instead of waiting for a review.

# Box2D and SDL sit in the compiler's own search path (/usr/include) where no include root can hide
# them, so game targets get a folder of stand-ins searched first: every header of theirs, as #error.
function(_dorvel_write_fenced_headers out)
  set(folders box2d SDL2)
  set(roots ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  foreach(lib box2d::box2d SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image)
    if(TARGET ${lib})
      get_target_property(dirs ${lib} INTERFACE_INCLUDE_DIRECTORIES)
      if(dirs)
        list(APPEND roots ${dirs})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES roots)
  foreach(root ${roots})
    foreach(folder ${folders})
      if(NOT IS_DIRECTORY ${root}/${folder})
        continue()
      endif()
      file(GLOB_RECURSE headers RELATIVE ${root} ${root}/${folder}/*.h ${root}/${folder}/*.hpp)
      foreach(header ${headers})
        set(text "#error \"<${header}> in game code: it sees only platform/ headers; Box2D belongs to src/engine, SDL to src/backends\"\n")
        file(CONFIGURE OUTPUT ${out}/${header} CONTENT "${text}")
      endforeach()
    endforeach()
  endforeach()
endfunction()

set(DORVEL_FENCE_DIR ${CMAKE_BINARY_DIR}/include_fence)
_dorvel_write_fenced_headers(${DORVEL_FENCE_DIR})

# An include root of links: `<root>/<folder>` -> src/<folder> for each folder named (a nested one,
# such as content/art, leaves its parent a plain folder holding just that link).
function(dorvel_include_root root)
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
endfunction()

# dorvel_game_target(<target> SEES <folder>...): the target compiles against platform/ and the folders
# named (relative to src/), nothing else of the project, and not Box2D or SDL. Its include root is
# private: a game target that links another gets no folder from it.
function(dorvel_game_target target)
  cmake_parse_arguments(arg "" "" "SEES" ${ARGN})
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  dorvel_include_root(${root} platform ${arg_SEES})
  target_include_directories(${target} PRIVATE ${root} ${DORVEL_FENCE_DIR})
  set_property(GLOBAL APPEND PROPERTY DORVEL_GAME_TARGETS ${target})
endfunction()

# Game libraries call the runtime through platform/ but never link it: the program picks it.
# dorvel_platform's link interface asks for the program's DORVEL_RUNTIME, so the runtime lands on the
# link line after every game library that needs it, however deep they sit in the program's closure.
function(dorvel_program target)
  set_target_properties(${target} PROPERTIES DORVEL_RUNTIME dorvel_engine)
endfunction()
