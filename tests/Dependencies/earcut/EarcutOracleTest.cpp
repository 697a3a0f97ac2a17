// Our earcut against the npm package: identical index lists, triangle for triangle.
#include "Dependencies/earcut/earcut.hpp"
#include "tests/Dependencies/earcut/EarcutCases.h"
#include "tests/Dependencies/NodeOracle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace earcut_tests
{
namespace
{

// Cases, rings and points keep their order: answer K is matched with case K, and the indices count
// points through the rings in sequence.
nlohmann::json to_json(const std::vector<EarcutCase>& Cases)
{
	nlohmann::json Out = nlohmann::json::array();
	for (const EarcutCase& Case : Cases)
	{
		nlohmann::json Rings = nlohmann::json::array();
		for (const Ring& Points : Case.Rings)
		{
			nlohmann::json Json = nlohmann::json::array();
			for (const Point& P : Points)
			{
				Json.push_back({node_oracle::encode_coordinate(P[0]), node_oracle::encode_coordinate(P[1])});
			}
			Rings.push_back(Json);
		}
		Out.push_back({{"name", Case.Name}, {"rings", Rings}});
	}
	return Out;
}

// Writes at most the first 60 indices, which is 20 triangles, with a bar between triangles: {0, 1,
// 2, 2, 3, 0} becomes " 0 1 2 | 2 3 0". Longer lists end in dots.
std::string describe(const std::vector<std::uint32_t>& Indices)
{
	std::string Text;
	for (std::size_t K = 0; K < Indices.size() && K < 60; ++K)
	{
		Text += (K % 3 == 0 && K > 0 ? " | " : " ") + std::to_string(Indices[K]);
	}
	return Text + (Indices.size() > 60 ? " ..." : "");
}

TEST(EarcutOracle, SameTrianglesInTheSameOrderAsNpmEarcut)
{
	const std::vector<EarcutCase> Cases = make_earcut_cases();
	std::string Error;
	const std::optional<nlohmann::json> Results =
		node_oracle::run_node_script(std::string(BF_SOURCE_DIR) + "/tests/Dependencies/earcut/earcut_oracle.js", "earcut", to_json(Cases), Error);
	// Without node or the package the test fails instead of being skipped, and Results is not
	// dereferenced below.
	ASSERT_TRUE(Results.has_value()) << Error;
	ASSERT_EQ(Results->size(), Cases.size());

	for (std::size_t K = 0; K < Cases.size(); ++K)
	{
		const EarcutCase& Case = Cases[K];
		const nlohmann::json& Result = (*Results)[K];
		const std::vector<std::uint32_t> Ours = mapbox::earcut<std::uint32_t>(Case.Rings);
		if (Case.bOracleThrows)
		{
			// The package must really throw here, so a flag that no longer holds shows up. With no
			// list to compare, ours only has to give whole triangles.
			EXPECT_TRUE(Result.contains("error")) << Case.Name;
			EXPECT_EQ(Ours.size() % 3, 0u) << Case.Name;
			continue;
		}
		ASSERT_TRUE(Result.contains("indices")) << Case.Name << ": " << Result.dump();
		const std::vector<std::uint32_t> Theirs = Result["indices"].get<std::vector<std::uint32_t>>();
		// Vector equality also compares the order, so the same triangles cut in another sequence
		// fail.
		EXPECT_EQ(Ours, Theirs) << Case.Name << "\n ours:  " << describe(Ours) << "\n npm:   " << describe(Theirs);
	}
}

} // namespace
} // namespace earcut_tests
