#pragma once
// What the reference-data tests share: a view on a scripted platform inside
// a temporary working folder, and a readable dump of the catalogue.

#include <gtest/gtest.h>

#include <string>

#include "core/refdata/ReferenceTables.h"
#include "core/view/OrlentaView.h"
#include "tests/support/CleanState.h"
#include "tests/support/FileFaults.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/support/TestFiles.h"

// The catalogue as one line: "type(speed): title/variation/number, ...; " per type.
inline std::string DumpCatalogue(const AircraftCatalogue& catalogue) {
  std::string out;
  for (const auto& [name, type] : catalogue.Types()) {
    out += name + "(" + std::to_string(type.m_nCruiseSpeed) + "):";
    for (const auto& v : type.m_variants) {
      out += " " + v.m_strTitle + "/" + v.m_strVariation + "/" + std::to_string(v.m_nNumber);
    }
    out += "; ";
  }
  return out;
}

// A view with default paths working in its own temporary folder.
class RefDataFileTest : public ::testing::Test {
 protected:
  CTempDir m_dir;
  CScriptedPlatform m_platform;
  COrlentaView m_view{m_platform};
};
