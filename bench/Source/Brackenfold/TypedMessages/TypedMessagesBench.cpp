// The typed messages' codecs at the sizes a large building gives: a gravity take-down graph update
// of 10^4 links written as the page receives it (ToJson and the condensed writer), and a product
// variant pool of 10^4 members read from the page's mixed "objects" array.
#include "bench/Support/PerOperation.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/UI/Controllers/Localhub/BFLocalhubProductVariantPool.h"
#include "Source/Brackenfold/Utils/BFJsonUtils.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace
{
// A floor area's end of a link: an outer ring of 8 link points and 2 square holes of 4 corners.
std::shared_ptr<FBFLocalhubStructuralGraphPiece> MakePiece(uint32 Index, double X)
{
	auto Piece = std::make_shared<FBFLocalhubStructuralGraphPiece>();
	Piece->Type = EBFStructuralGraphMemberType::SpaceTypeArea;
	// The index goes into the first component and the other three differ between the two ids (1,
	// 2, 3 against 4, 5, 6), so a piece's id never equals a tributary area id.
	Piece->Id = FGuid(Index, 1u, 2u, 3u);
	Piece->TributaryAreaItemId = FGuid(Index, 4u, 5u, 6u);
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Y repeats 0, 37.5, 75 while X grows, so the points zigzag: corner 4 lies at X + 401,
		// 37.5.
		Piece->LinkPoints.emplace_back(X + 100.25 * Corner, 37.5 * (Corner % 3), 300.0);
	}
	for (int32 Hole = 0; Hole < 2; ++Hole)
	{
		auto Loop = std::make_shared<FBFLocalhubEdgeLoop>();
		// The holes span 10 to 60.5 and 210 to 260.5 from X, so the two stay apart.
		const double Left = X + 200.0 * Hole + 10.0;
		Loop->Positions = {FVector(Left, 10.0, 300.0), FVector(Left + 50.5, 10.0, 300.0), FVector(Left + 50.5, 60.5, 300.0), FVector(Left, 60.5, 300.0)};
		Piece->Holes.push_back(std::move(Loop));
	}
	return Piece;
}

// The update is built once before the loop. An iteration then covers building the JSON tree,
// turning it into text and freeing both.
void BM_WriteGravityTakeDownGraphUpdate(benchmark::State& State)
{
	const uint32 NumLinks = static_cast<uint32>(State.range(0));
	FBFLocalhubGravityTakeDownGraphUpdate Update;
	Update.BuildingId = FGuid(0xB0u, 1u, 2u, 3u);
	Update.ProductInstancesLastUpdatedAt = 42;
	for (uint32 Index = 0; Index < NumLinks; ++Index)
	{
		auto Link = std::make_shared<FBFLocalhubStructuralGraphLink>();
		// Even indices go to PieceA and odd ones to PieceB, so link 3 gets 6 and 7 and no two
		// pieces of the update share an id.
		Link->PieceA = MakePiece(2 * Index, Index * 1000.0);
		Link->PieceB = MakePiece(2 * Index + 1, Index * 1000.0 + 500.0);
		Update.Links.push_back(std::move(Link));
	}
	// Summed over all iterations, since SetBytesProcessed takes the total of the run and not the
	// size of one text.
	int64 Bytes = 0;
	for (auto _ : State)
	{
		const std::string Text = BFJsonUtils::ObjectToString(Update.ToJson());
		Bytes += static_cast<int64>(Text.size());
		benchmark::DoNotOptimize(Text.data());
	}
	State.SetBytesProcessed(Bytes);
	State.counters["PerLink"] = PerOperation(State, NumLinks);
}
BENCHMARK(BM_WriteGravityTakeDownGraphUpdate)->Arg(10'000)->Unit(benchmark::kMillisecond);

// A variant of a product, shown with the named asset.
template <typename VariantType>
std::shared_ptr<VariantType> MakeVariant(const FGuid& Id, const FGuid& ProductId, const std::string& AssetName)
{
	// DisplayAsset is written through without being set here, so VariantType must fill it when
	// default constructed.
	auto Variant = std::make_shared<VariantType>();
	Variant->Id = Id;
	Variant->ProductId = ProductId;
	Variant->DisplayAsset->Name = AssetName;
	return Variant;
}

// The pool's members, the six kinds in turn, as the page sends them.
std::shared_ptr<FJsonObject> MakePoolJson(uint32 NumMembers)
{
	FBFLocalhubProductVariantPool Pool;
	for (uint32 Index = 0; Index < NumMembers; ++Index)
	{
		const FGuid Id(Index, 7u, 8u, 9u);
		const FGuid ProductId(Index / 2, 7u, 8u, 9u);
		// 10,000 members give 1667 each for cases 0 to 3 and 1666 each for case 4 and the default,
		// because 10,000 leaves a remainder of 4.
		switch (Index % 6)
		{
		case 0:
			// make_shared cannot forward a braced list with named fields, so a temporary is built
			// first and the shared object is made from it.
			Pool.PlanarProducts.push_back(std::make_shared<FBFLocalhubPlanarProduct>(FBFLocalhubPlanarProduct{.Id = Id, .bIsPanelized = true}));
			break;
		case 1:
		{
			auto Variant = MakeVariant<FBFLocalhubPlanarProductVariant>(Id, ProductId, "deck-panel");
			Variant->Thickness = 15.0f;
			Variant->BlankDimensions = FVector2D(240.0, 120.0);
			Variant->EdgeGap = 0.5f;
			Pool.PlanarProductVariants.push_back(std::move(Variant));
			break;
		}
		case 2:
			Pool.LinearProducts.push_back(std::make_shared<FBFLocalhubLinearProduct>(FBFLocalhubLinearProduct{.Id = Id, .BracingPattern = EBFBracingPattern::InvertedV}));
			break;
		case 3:
		{
			auto Variant = MakeVariant<FBFLocalhubLinearProductVariant>(Id, ProductId, "beam");
			Variant->Width = 10.0f;
			Variant->Depth = 40.0f;
			Pool.LinearProductVariants.push_back(std::move(Variant));
			break;
		}
		case 4:
			Pool.PointProducts.push_back(std::make_shared<FBFLocalhubPointProduct>(FBFLocalhubPointProduct{.Id = Id}));
			break;
		default:
		{
			auto Variant = MakeVariant<FBFLocalhubPointProductVariant>(Id, ProductId, "connector");
			Variant->Length = 10.0f;
			Variant->Width = 5.0f;
			Variant->Depth = 5.0f;
			Variant->Interval = 60.0f;
			Pool.PointProductVariants.push_back(std::move(Variant));
			break;
		}
		}
	}
	return Pool.ToJson();
}

void BM_ReadProductVariantPool(benchmark::State& State)
{
	const uint32 NumMembers = static_cast<uint32>(State.range(0));
	// Made outside the loop: the timed part starts from a JSON tree in memory, so neither the
	// writer nor any parsing of text counts.
	const std::shared_ptr<FJsonObject> Json = MakePoolJson(NumMembers);
	for (auto _ : State)
	{
		const FBFLocalhubProductVariantPool Pool = FBFLocalhubProductVariantPool::FromJson(*Json);
		// Handing out one array's address keeps the result in use. The pool is destroyed inside
		// the iteration, so its teardown is timed too.
		benchmark::DoNotOptimize(Pool.PointProductVariants.data());
	}
	State.counters["PerMember"] = PerOperation(State, NumMembers);
}
BENCHMARK(BM_ReadProductVariantPool)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
