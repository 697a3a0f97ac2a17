# Fails, naming each file and line, when a source under ROOT/Source or ROOT/Programs includes a
# header of CrdtLib/wefta or CrdtLib/bridge.
set(found "")
foreach(folder Source Programs)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.c
       ${ROOT}/${folder}/*.cc ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.inl ${ROOT}/${folder}/*.in)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([./]*)CrdtLib/(wefta|bridge)/")
    foreach(line ${lines})
      file(RELATIVE_PATH relative ${ROOT} ${source})
      string(STRIP "${line}" line)
      string(APPEND found "\n  ${relative}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Only CrdtLib/include/kor_crdt.h may be included from Source/ and Programs/:${found}")
endif()
