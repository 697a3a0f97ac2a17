// Runs a script under node on a JSON document and reads its JSON answer; the script can require
// the npm oracle packages of tests/package.json by name. Shared by the tests and benchmarks of
// Dependencies, which add NodeOracle.cpp to their sources.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace node_oracle
{

// Coordinates as JSON: numbers, or "NaN", "Infinity", "-Infinity" for what JSON cannot hold.
nlohmann::json encode_coordinate(double Value);

// Answers the output of Script (which needs the npm package Package), or nothing when node or
// the package is missing or the script fails; Error then says why.
std::optional<nlohmann::json> run_node_script(
	const std::string& Script, const std::string& Package, const nlohmann::json& Input, std::string& Error);

} // namespace node_oracle
