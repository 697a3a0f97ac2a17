// Runs one of the npm oracle scripts under node on a JSON document and reads its JSON answer.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace earcut_tests
{

// Coordinates as JSON: numbers, or "NaN", "Infinity", "-Infinity" for what JSON cannot hold.
nlohmann::json encode_coordinate(double Value);

// Answers the output of Script (which needs the npm package Package), or nothing when node or
// the package is missing or the script fails; Error then says why.
std::optional<nlohmann::json> run_node_script(
	const std::string& Script, const std::string& Package, const nlohmann::json& Input, std::string& Error);

// The folder of the test oracles' npm packages.
std::string oracle_folder();

} // namespace earcut_tests
