# Reads the id-based English table and writes one accessor per message id into
# the base class of the catalogue S. Keys whose text holds %1/%2 take that many
# parameters.
file(READ ${INPUT} ts)
string(REGEX MATCHALL "<message id=\"[A-Za-z0-9_]+\">[^<]*<source>[^<]*</source>" entries "${ts}")
set(body "")
set(keys "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "<message id=\"([A-Za-z0-9_]+)\">.*" "\\1" key "${entry}")
  string(REGEX REPLACE ".*<source>([^<]*)</source>" "\\1" text "${entry}")
  set(name "${key}")
  if(key STREQUAL "delete")
    set(name "delete_")
  endif()
  string(APPEND keys "    \"${key}\",\n")
  if(text MATCHES "%2")
    string(APPEND body "    static QString ${name}(const QString &a1, const QString &a2) { return qtTrId(\"${key}\").arg(a1, a2); }\n")
  elseif(text MATCHES "%1")
    string(APPEND body "    static QString ${name}(const QString &a1) { return qtTrId(\"${key}\").arg(a1); }\n")
  else()
    string(APPEND body "    static QString ${name}() { return qtTrId(\"${key}\"); }\n")
  endif()
endforeach()
list(LENGTH entries count)
file(WRITE ${OUTPUT}.tmp "// Generated from i18n/velmora_en.ts at build time; do not edit.
#pragma once
#include <QCoreApplication>
#include <QString>
#include <array>

/// @brief Every message key of the catalogue, in the order of the English table.
inline constexpr std::array<const char *, ${count}> kMessageKeys = {
${keys}};

/// @brief One accessor per message key, reading the language in force.
class SMessages
{
public:
${body}};
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
