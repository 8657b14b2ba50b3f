# Fails when a source file attaches a continuation with QFuture::then or unwrap: with Qt 6.4 a
# then() continuation can run twice when its future finishes while it is being attached, and
# the second run crashes. app/WhenDone.h has whenDone, whenDoneOff and unwrapped instead.
# Run: cmake -DROOT=<src> -P CheckContinuations.cmake
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(faults "")
foreach(f IN LISTS files)
  file(STRINGS ${ROOT}/${f} lines REGEX "\\.(then|unwrap)\\(")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*//")
      string(STRIP "${line}" line)
      string(APPEND faults "\n  ${f}: ${line}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "QFuture::then and unwrap are not used here (see app/WhenDone.h):${faults}")
endif()
