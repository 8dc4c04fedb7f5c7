# cmake -DTARGETS_FILE=… -DCOMPILER=… -DWORK_DIR=… -DCHECK_BOUNDARIES=… -P include_walls.cmake
# Preprocesses one-include files with each game target's include directories (the preprocessor is
# where an include is found or not), then runs the boundary check on a small tree with ../ includes.
cmake_policy(VERSION 3.25)
include(${TARGETS_FILE})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

# Every game target: what it must not reach, and what it must.
set(forbidden "\"engine/runtime.h\"" "\"backends/sim/sim_services.h\"" "<box2d/box2d.h>" "<SDL2/SDL.h>" "<SDL.h>")
set(required "\"platform/scene.h\"")
# Neighbours particular targets must not see: core reads no other subsystem, the tutorial talks to the
# menu through core.
set(neighbours
  "dorvel_core|\"menu/main_scene_manager.h\""
  "dorvel_core|\"hazards/laser.h\""
  "dorvel_tutorial|\"menu/main_scene_ui_manager.h\""
  "dorvel_tutorial|\"services/custom_vibration.h\""
  "dorvel_hazards|\"hud/pause_popup_script.h\"")

function(preprocesses target include result)
  string(MAKE_C_IDENTIFIER "${target}_${include}" name)
  set(probe ${WORK_DIR}/${name}.cpp)
  file(WRITE ${probe} "#include ${include}\n")
  set(flags "")
  foreach(dir ${includes_${target}})
    list(APPEND flags -I${dir})
  endforeach()
  execute_process(COMMAND ${COMPILER} -std=c++20 -E -x c++ ${flags} ${probe} -o ${WORK_DIR}/${name}.i
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(${result} YES PARENT_SCOPE)
  else()
    set(${result} NO PARENT_SCOPE)
  endif()
endfunction()

if(NOT targets)
  message(FATAL_ERROR "no game targets listed in ${TARGETS_FILE}")
endif()
foreach(target ${targets})
  foreach(include ${forbidden})
    preprocesses(${target} "${include}" found)
    if(found)
      list(APPEND failures "${target}: #include ${include} is found, and game code must not see it")
    endif()
  endforeach()
  foreach(include ${required})
    preprocesses(${target} "${include}" found)
    if(NOT found)
      list(APPEND failures "${target}: #include ${include} is not found, and game code must see platform/")
    endif()
  endforeach()
endforeach()
foreach(entry ${neighbours})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 target)
  list(GET parts 1 include)
  if(NOT target IN_LIST targets)
    list(APPEND failures "${target}: not a game target any more (update this test)")
    continue()
  endif()
  preprocesses(${target} "${include}" found)
  if(found)
    list(APPEND failures "${target}: #include ${include} is found, though it is not among the folders it may read")
  endif()
endforeach()

# ../ includes: the boundary check refuses one that leaves its target's folder, keeps one that stays.
function(check_tree name file text expect_failure)
  set(tree ${WORK_DIR}/tree_${name})
  get_filename_component(folder ${tree}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(WRITE ${tree}/${file} "${text}\n")
  execute_process(COMMAND bash ${CHECK_BOUNDARIES} ${tree} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect_failure AND (rc EQUAL 0 OR NOT out MATCHES "${file}:1:"))
    set(failures ${failures} "boundary check: ${file} with '${text}' passed or was not named: ${out}" PARENT_SCOPE)
  elseif(NOT expect_failure AND NOT rc EQUAL 0)
    set(failures ${failures} "boundary check: ${file} with '${text}' was refused: ${out}" PARENT_SCOPE)
  endif()
endfunction()
check_tree(climb_to_engine src/core/probe.cpp "#include \"../engine/runtime.h\"" TRUE)
check_tree(climb_to_sibling src/hazards/probe.cpp "#include \"../core/managers.h\"" TRUE)
check_tree(climb_far src/content/art/probe.cpp "#include \"../../backends/sdl/window.h\"" TRUE)
check_tree(stays_inside src/core/state/probe.h "#include \"../managers.h\"" FALSE)

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Layer walls broken:\n  ${text}")
endif()
