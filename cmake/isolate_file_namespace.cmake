# cmake -DSOURCE=<test file> -DCOPY=<file> -DNAMESPACE=<name> -P isolate_file_namespace.cmake
# Writes the copy of a test source that the unity build compiles: the same
# lines, with every anonymous namespace named NAMESPACE, after a #line
# directive, so that diagnostics, assertion messages and debuggers still
# name the source and its lines. A test file without an anonymous namespace
# stops the build.
file(READ ${SOURCE} text)
set(opener "(^|\n)([ \t]*)namespace[ \t]*{")
if(NOT text MATCHES "${opener}")
  message(FATAL_ERROR "${SOURCE}: a test file keeps its helpers and tests in an anonymous namespace "
                      "(`namespace {`), which the test build names after the file: none found.")
endif()
string(REGEX REPLACE "${opener}" "\\1\\2namespace ${NAMESPACE} {" text "${text}")
file(WRITE ${COPY} "#line 1 \"${SOURCE}\"\n${text}")
