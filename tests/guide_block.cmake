# guide_block(var guide mark fence): in the guide file, the text of the block that opens
# with the line `fence` right after the line `mark`, up to its closing ``` line and with
# its last newline; CR LF is read as a newline. A guide without that block is an error.

function(guide_block var guide mark fence)
  file(READ "${guide}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  set(opening "${mark}\n${fence}\n")
  string(FIND "${text}" "${opening}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${guide} has no ${fence} block after the line '${mark}'")
  endif()
  string(LENGTH "${opening}" length)
  math(EXPR start "${start} + ${length}")
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "\n```" end)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${text}" 0 ${end} block)
  set(${var} "${block}" PARENT_SCOPE)
endfunction()
