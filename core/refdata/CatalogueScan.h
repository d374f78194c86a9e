#pragma once
// The scan of the simulator's AIRCRAFT folder that builds the aircraft catalogue: one subfolder
// per installed aircraft package, each with its configuration file.

#include <string>
#include <vector>

// The separator the scan puts between folder, package and configuration file names.
#ifdef _WIN32
inline constexpr char AIRCRAFT_PATH_SEPARATOR = '\\';
#else
inline constexpr char AIRCRAFT_PATH_SEPARATOR = '/';
#endif

// The order of the folder listing: ASCII letters compared as upper case, ties by plain bytes, so
// the order (and with it which package wins a shared type name) is the same on every file system.
bool AircraftFolderLess(const std::string& a, const std::string& b);

// Appends the names of the folder's subfolders that are aircraft packages (every subfolder whose
// name does not begin with a dot) in listing order; false, with nothing added, when the folder
// cannot be listed. Subfolders of subfolders are not visited.
bool ListAircraftFolders(const std::string& folder, std::vector<std::string>& names);

// What became of one configuration file of the scan.
enum class ConfigRead {
  Read,        // its type is in the catalogue
  Unusable,    // read, but it holds no usable [General] and cruise_speed
  Missing,     // the package has no such file
  Unreadable,  // it is there (or cannot be told) but cannot be opened
};

// Reads one configuration file by path into g_AircraftCatalogue, numbering its variants from
// g_AircraftList.
ConfigRead ReadAircraftConfig(const std::string& path);

// The one message that names the configuration files the scan could not read (the first few and
// how many more); empty when there are none.
std::string UnreadableConfigsMessage(const std::vector<std::string>& paths);
