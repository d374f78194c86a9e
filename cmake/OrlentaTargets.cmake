# Per-target build settings, so that no flag is copied globally.

function(orlenta_set_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  endif()
  if(ORLENTA_WERROR)
    target_compile_options(${target} PRIVATE $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
  endif()
endfunction()

# A target that includes Qt: moc and rcc run for it (and for no Qt-free target).
function(orlenta_use_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

function(orlenta_set_sanitizers target)
  if(ORLENTA_SANITIZE AND NOT MSVC)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# orlenta_text_table(TARGET TS_FILE INC_NAME): the text table of a translation file
# (scripts/ts-to-table.py), generated into the build tree as generated/INC_NAME and compiled into
# TARGET, whose source includes it as "INC_NAME". Call it where TARGET is made.
function(orlenta_text_table target ts inc)
  set(out "${PROJECT_BINARY_DIR}/generated/${inc}")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/scripts/ts-to-table.py" "${ts}" "${out}"
    DEPENDS "${ts}" "${PROJECT_SOURCE_DIR}/scripts/ts-to-table.py"
    COMMENT "Text table ${inc} from ${ts}")
  target_sources(${target} PRIVATE "${out}")
  target_include_directories(${target} PRIVATE "${PROJECT_BINARY_DIR}/generated")
endfunction()
