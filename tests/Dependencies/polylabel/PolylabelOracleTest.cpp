// Our polylabel against the npm package: in double precision the same algorithm gives the same
// point; in single precision (as label points use it) a point as good to within the precision.
#include "Dependencies/polylabel/polylabel.hpp"
#include "tests/Dependencies/NodeOracle.h"
#include "tests/Dependencies/polylabel/PolylabelCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace polylabel_tests
{
namespace
{

template <typename T>
mapbox::geometry::polygon<T> to_polygon(const PolylabelCase& Case)
{
	mapbox::geometry::polygon<T> Polygon;
	for (const auto& Ring : Case.Rings)
	{
		Polygon.emplace_back();
		for (const auto& P : Ring)
		{
			Polygon.back().push_back({static_cast<T>(P[0]), static_cast<T>(P[1])});
		}
	}
	return Polygon;
}

// The single-precision case as the npm package sees it: the float coordinates, widened.
PolylabelCase rounded_to_float(PolylabelCase Case)
{
	for (auto& Ring : Case.Rings)
	{
		for (auto& P : Ring)
		{
			P = {static_cast<float>(P[0]), static_cast<float>(P[1])};
		}
	}
	return Case;
}

// Signed distance from a point to the rings, in double: the measure of how good a pole is.
double distance_to_rings(double X, double Y, const PolylabelCase& Case)
{
	bool bInside = false;
	double Nearest = std::numeric_limits<double>::infinity();
	for (const auto& Ring : Case.Rings)
	{
		for (std::size_t I = 0, J = Ring.size() - 1; I < Ring.size(); J = I++)
		{
			const auto& A = Ring[I];
			const auto& B = Ring[J];
			if ((A[1] > Y) != (B[1] > Y) && X < (B[0] - A[0]) * (Y - A[1]) / (B[1] - A[1]) + A[0])
			{
				bInside = !bInside;
			}
			const double Dx = B[0] - A[0];
			const double Dy = B[1] - A[1];
			const double Length = Dx * Dx + Dy * Dy;
			const double T = Length > 0 ? std::clamp(((X - A[0]) * Dx + (Y - A[1]) * Dy) / Length, 0.0, 1.0) : 0.0;
			Nearest = std::min(Nearest, std::hypot(X - (A[0] + T * Dx), Y - (A[1] + T * Dy)));
		}
	}
	return bInside ? Nearest : -Nearest;
}

nlohmann::json to_json(const std::vector<PolylabelCase>& Cases)
{
	nlohmann::json Out = nlohmann::json::array();
	for (const PolylabelCase& Case : Cases)
	{
		Out.push_back({{"name", Case.Name}, {"precision", Case.Precision}, {"rings", Case.Rings}});
	}
	return Out;
}

nlohmann::json run_oracle(const std::vector<PolylabelCase>& Cases)
{
	std::string Error;
	const std::optional<nlohmann::json> Results = node_oracle::run_node_script(
		std::string(BF_SOURCE_DIR) + "/tests/Dependencies/polylabel/polylabel_oracle.js", "polylabel", to_json(Cases), Error);
	EXPECT_TRUE(Results.has_value()) << Error;
	return Results.value_or(nlohmann::json::array());
}

TEST(PolylabelOracle, DoublePrecisionGivesTheSamePoleAsNpmPolylabel)
{
	const std::vector<PolylabelCase> Cases = make_polylabel_cases();
	const nlohmann::json Results = run_oracle(Cases);
	ASSERT_EQ(Results.size(), Cases.size());
	for (std::size_t K = 0; K < Cases.size(); ++K)
	{
		const PolylabelCase& Case = Cases[K];
		ASSERT_TRUE(Results[K].contains("distance")) << Case.Name << ": " << Results[K].dump();
		const mapbox::polylabel_pole<double> Ours = mapbox::find_pole(to_polygon<double>(Case), Case.Precision);
		EXPECT_EQ(Ours.point.x, Results[K]["x"].get<double>()) << Case.Name;
		EXPECT_EQ(Ours.point.y, Results[K]["y"].get<double>()) << Case.Name;
		EXPECT_EQ(Ours.distance, Results[K]["distance"].get<double>()) << Case.Name;
	}
}

TEST(PolylabelOracle, SinglePrecisionIsWithinThePrecisionOfNpmPolylabel)
{
	std::vector<PolylabelCase> Cases = make_polylabel_cases();
	std::transform(Cases.begin(), Cases.end(), Cases.begin(), rounded_to_float);
	const nlohmann::json Results = run_oracle(Cases);
	ASSERT_EQ(Results.size(), Cases.size());
	for (std::size_t K = 0; K < Cases.size(); ++K)
	{
		const PolylabelCase& Case = Cases[K];
		ASSERT_TRUE(Results[K].contains("distance")) << Case.Name << ": " << Results[K].dump();
		const double Theirs = Results[K]["distance"].get<double>();
		const mapbox::polylabel_pole<float> Ours =
			mapbox::find_pole(to_polygon<float>(Case), static_cast<float>(Case.Precision));
		// Both searches stop within the precision of the best distance; single precision adds
		// rounding of the order of the coordinates' last place.
		const double Slack = Case.Precision + 1e-6 * std::abs(Case.Rings[0][0][0]) + 1e-6 * std::abs(Case.Rings[0][0][1]) + 1e-4;
		EXPECT_NEAR(static_cast<double>(Ours.distance), Theirs, Slack) << Case.Name;
		EXPECT_GE(distance_to_rings(Ours.point.x, Ours.point.y, Case), Theirs - Slack) << Case.Name;
	}
}

} // namespace
} // namespace polylabel_tests
