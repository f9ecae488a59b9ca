# SPDX-License-Identifier: GPL-3.0-or-later
# Runs quilmo-plan on the worked 3 x 3 position and on a table of bad inputs.
# Expects -DTOOL=<quilmo-plan>, -DDATA_DIR=<expected files>, -DWORK_DIR=<scratch folder>.

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)

# Runs the tool with `input` on stdin; sets run_status, run_out, run_err.
function(run_tool name input)
  set(in_file "${WORK_DIR}/${name}.in")
  file(WRITE "${in_file}" "${input}")
  execute_process(COMMAND "${TOOL}" INPUT_FILE "${in_file}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(run_status "${status}" PARENT_SCOPE)
  set(run_out "${out}" PARENT_SCOPE)
  set(run_err "${err}" PARENT_SCOPE)
endfunction()

function(fail message)
  message(SEND_ERROR "${message}")
endfunction()

# Good input: the whole output, move for move.
file(READ "${DATA_DIR}/plan_3x3_example.in" example_in)
file(READ "${DATA_DIR}/plan_3x3_example.out" example_out)
run_tool(example "${example_in}")
if(NOT run_status EQUAL 0)
  fail("example: exit status ${run_status}, stderr: ${run_err}")
endif()
if(NOT run_out STREQUAL example_out)
  fail("example: output differs:\n${run_out}")
endif()

# Good input with CR LF line ends and no final line break.
string(REPLACE "\n" "\r\n" example_crlf "${example_in}")
string(REGEX REPLACE "\r\n$" "" example_crlf "${example_crlf}")
run_tool(example_crlf "${example_crlf}")
if(NOT run_status EQUAL 0 OR NOT run_out STREQUAL example_out)
  fail("example with CR LF: status ${run_status}, stderr: ${run_err}")
endif()

# A solved 2 x 2 board has nothing to do.
run_tool(solved_2x2 "2 2\n1 2\n3 0\n")
if(NOT run_status EQUAL 0 OR NOT run_out STREQUAL "raw 0\ncompact 0\n")
  fail("solved 2x2: status ${run_status}, output:\n${run_out}")
endif()

# Bad input: exit status 2, nothing on stdout, exactly one line on stderr.
set(bad_index 0)
function(expect_rejected name input)
  math(EXPR index "${bad_index} + 1")
  set(bad_index ${index} PARENT_SCOPE)
  run_tool("bad_${index}" "${input}")
  string(REGEX MATCHALL "\n" breaks "${run_err}")
  list(LENGTH breaks lines)
  if(NOT run_status EQUAL 2)
    fail("${name}: exit status ${run_status}, expected 2")
  elseif(NOT run_out STREQUAL "")
    fail("${name}: wrote to stdout:\n${run_out}")
  elseif(NOT lines EQUAL 1 OR NOT run_err MATCHES "^quilmo-plan: [^\n]+\n$")
    fail("${name}: stderr is not one line: '${run_err}'")
  endif()
endfunction()

expect_rejected("empty input" "")
expect_rejected("header only" "3 3\n")
expect_rejected("missing rows" "3 3\n4 1 2\n7 5 3\n")
expect_rejected("short row" "3 3\n4 1 2\n7 5\n8 6 0\n")
expect_rejected("long row" "3 3\n4 1 2\n7 5 3 9\n8 6 0\n")
expect_rejected("extra text after the rows" "2 2\n1 2\n3 0\n5\n")
expect_rejected("one number in the header" "3\n4 1 2\n7 5 3\n8 6 0\n")
expect_rejected("not a number" "3 3\n4 1 2\n7 x 3\n8 6 0\n")
expect_rejected("number with trailing text" "2 2\n1 2\n3 0z\n")
expect_rejected("number too large" "2 2\n1 2\n3 99999999999\n")
expect_rejected("too few rows" "1 3\n1 2 0\n")
expect_rejected("too many columns" "2 31\n")
expect_rejected("negative size" "-2 2\n1 2\n3 0\n")
expect_rejected("duplicate tile" "2 2\n1 1\n3 0\n")
expect_rejected("tile out of range" "2 2\n1 2\n4 0\n")
expect_rejected("negative tile" "2 2\n1 -2\n3 0\n")
expect_rejected("no blank" "2 2\n1 2\n3 2\n")
expect_rejected("two blanks" "2 2\n0 2\n3 0\n")
