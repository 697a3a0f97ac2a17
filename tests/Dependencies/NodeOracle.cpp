/*
 * Exchanges JSON with a node process through two files in a temporary folder. The input is
 * written, the script runs to its end, and its output file is parsed before the folder is removed.
 * Failures come back as an empty result with Error set.
 */
#include "tests/Dependencies/NodeOracle.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace node_oracle
{

nlohmann::json encode_coordinate(double Value)
{
	// JSON numbers cannot carry these values; dump() would turn them into null.
	if (std::isnan(Value))
	{
		return "NaN";
	}
	if (std::isinf(Value))
	{
		return Value > 0 ? "Infinity" : "-Infinity";
	}
	return Value;
}

std::optional<nlohmann::json> run_node_script(
	const std::string& Script, const std::string& Package, const nlohmann::json& Input, std::string& Error)
{
	namespace fs = std::filesystem;
	const std::string Modules = std::string(BF_SOURCE_DIR) + "/tests/node_modules";
	if (!fs::exists(Modules + "/" + Package))
	{
		Error = "the npm oracles are not installed: run scripts/setup.sh (or npm ci in tests/)";
		return std::nullopt;
	}
	const fs::path Folder = fs::temp_directory_path() / ("bf-" + Package + "-oracle-" + std::to_string(getpid()));
	fs::create_directories(Folder);
	const fs::path InPath = Folder / "cases.json";
	const fs::path OutPath = Folder / "results.json";
	{
		// The inner scope closes the file, so its content is flushed before node starts reading.
		std::ofstream In(InPath);
		In << Input.dump();
	}
	const std::string Command = "NODE_PATH='" + Modules + "' node '" + Script + "' '" + InPath.string() + "' '" + OutPath.string() + "'";
	const int Status = std::system(Command.c_str());
	std::optional<nlohmann::json> Result;
	if (Status != 0)
	{
		Error = "node failed (" + std::to_string(Status) + "): " + Command;
	}
	else
	{
		std::ifstream Out(OutPath);
		std::stringstream Text;
		Text << Out.rdbuf();
		// With exceptions off, bad text yields a discarded value, which is tested next.
		Result = nlohmann::json::parse(Text.str(), nullptr, false);
		if (Result->is_discarded())
		{
			Error = "node wrote no JSON";
			Result.reset();
		}
	}
	std::error_code Ignored;
	fs::remove_all(Folder, Ignored);
	return Result;
}

} // namespace node_oracle
