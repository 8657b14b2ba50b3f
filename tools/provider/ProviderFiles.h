#pragma once

class ProviderServer;

/// @brief The provider's file servers: GET /imgs/<uniquecode>/<name>.jpg from ROOT/imgs
/// and GET /exams/<file> from ROOT/exams, refusing any path that leaves those folders.
namespace ProviderFiles {

/// @brief Adds the two file routes to the server.
void install(ProviderServer &server);

} // namespace ProviderFiles
