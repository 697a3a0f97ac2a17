// The representation manager's updates: the elements each add operation makes, the element
// handles that style and key them, and commits that meet a dropped representation.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace
{
	class RepresentationUpdate : public ::testing::Test
	{
	protected:
		FBFRepresentationUpdate Begin() { return Manager->BeginUpdate(Handle); }
		const FBFRepresentationContent& Stored() const { return *Manager->FindContent(Handle.lock()->Key); }

		std::shared_ptr<FBFRepresentationManager> Manager = std::make_shared<FBFRepresentationManager>();
		std::weak_ptr<FBFRepresentationHandle> Handle = Manager->GetOrCreateRepresentation("StructuralWall", {FGuid(7, 7, 7, 7)});
	};

	FBFRepresentationStyle StyleOfLevel(int32 LevelIndex)
	{
		FBFRepresentationStyle Style;
		Style.LevelIndex = LevelIndex;
		return Style;
	}

	// Twice the signed area of a plan quad whose fourth corner repeats its third.
	double TriangleArea(const FBFRepresentationExtrudedQuad& Quad)
	{
		const FVector2f& A = Quad.Corners[0];
		const FVector2f& B = Quad.Corners[1];
		const FVector2f& C = Quad.Corners[2];
		return std::abs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) * 0.5;
	}
}

TEST(RepresentationLayout, TheElementIndexReadsBackSignExtendedAndReservedBytesStayZero)
{
	FBFRepresentationEntry Entry;
	Entry.ElementIndex = 0x7FFFFF;
	EXPECT_EQ(Entry.ElementIndex, 0x7FFFFF);
	Entry.ElementIndex = -1;
	EXPECT_EQ(Entry.ElementIndex, -1);
	Entry.ElementIndex = -0x800000;
	EXPECT_EQ(Entry.ElementIndex, -0x800000);

	const FBFRepresentationLine Line;
	const FBFRepresentationPoint Point;
	const std::array<uint8, 16> Zeros{};
	EXPECT_EQ(std::memcmp(Line.Reserved.data(), Zeros.data(), Line.Reserved.size()), 0);
	EXPECT_EQ(std::memcmp(Point.Reserved.data(), Zeros.data(), Point.Reserved.size()), 0);
	EXPECT_EQ(Line.Id, -1);
	EXPECT_EQ(Line.Flags, 0);
}

TEST_F(RepresentationUpdate, EmptyLinesStillMakeOneElementAndATextLabelTakesItsFixedFields)
{
	FBFRepresentationUpdate Update = Begin();
	Update.AddLines(FTransform::Identity, {});
	Update.AddText(FVector(1.0, 2.0, 3.0), "12' 6\"");
	Update.Commit();

	const FBFRepresentationContent& Content = Stored();
	ASSERT_EQ(Content.Entries.size(), 2u);
	EXPECT_TRUE(std::get<std::vector<FBFRepresentationLine>>(Content.GetElement(Content.Entries[0])).empty());
	const auto& Text = std::get<FBFRepresentationText>(Content.GetElement(Content.Entries[1]));
	EXPECT_EQ(Text, (FBFRepresentationText{"12' 6\"", 9.0f, 1, true, -1}));
	EXPECT_EQ(Content.Transforms[static_cast<std::size_t>(Content.Entries[1].TransformIndex)].GetTranslation(), FVector(1.0, 2.0, 3.0));
	EXPECT_EQ(Content.Keys, (std::vector<std::optional<FBFProductInstanceKey>>{std::nullopt, std::nullopt}));
	EXPECT_EQ(Content.Styles.size(), 1u) << "both entries share the default style";
}

TEST_F(RepresentationUpdate, AnExtrudedTriangleRepeatsItsThirdCornerOnThePlaneScaledUpInPlan)
{
	const FBFPolygon2D Triangle({{FVector2D(0, 0), FVector2D(100, 0), FVector2D(0, 50)}});
	const std::vector<FVector2D> Ring = Triangle.ToPointArrays()[0];
	const FGuid Material(1, 2, 3, 4);
	const std::vector<uint32> Corners{0, 1, 2, 0, 0, 1};

	FBFRepresentationUpdate Update = Begin();
	const FBFRepresentationElementHandle Quads =
		Update.AddExtrudedPolygon(Material, FPlane(0.0, 0.0, 1.0, 250.0), Triangle, 300.0, std::span<const uint32>(Corners), 0.25f);
	ASSERT_EQ(Quads.GetEntries().size(), 1u) << "the triple with a repeated corner emits nothing";

	const FBFRepresentationContent& Content = Update.GetContent();
	const FBFRepresentationEntry& Entry = Content.Entries[static_cast<std::size_t>(Quads.GetEntries()[0])];
	const auto& Quad = std::get<FBFRepresentationExtrudedQuad>(Content.GetElement(Entry));
	EXPECT_EQ(Quad.Corners, (std::array<FVector2f, 4>{FVector2f(Ring[0]), FVector2f(Ring[1]), FVector2f(Ring[2]), FVector2f(Ring[2])}));
	EXPECT_EQ(Quad.MaterialAssetId, Material);
	EXPECT_EQ(Quad.SecondMaterialAssetId, Material);
	EXPECT_EQ(Quad.Flags, 0);
	EXPECT_EQ(Quad.RotationTurns, 0.25f);

	const FTransform& Transform = Content.Transforms[static_cast<std::size_t>(Entry.TransformIndex)];
	EXPECT_EQ(Transform.GetTranslation(), FVector(0.0, 0.0, 250.0));
	EXPECT_TRUE(Transform.GetRotation().IsIdentity());
	EXPECT_DOUBLE_EQ(Transform.GetScale3D().X, 1.01);
	EXPECT_DOUBLE_EQ(Transform.GetScale3D().Y, 1.01);
	EXPECT_DOUBLE_EQ(Transform.GetScale3D().Z, 3.0);
}

TEST_F(RepresentationUpdate, APolygonWithAHoleIsTriangulatedAroundIt)
{
	FBFPolygon2D Slab({{FVector2D(0, 0), FVector2D(400, 0), FVector2D(400, 300), FVector2D(0, 300)}});
	Slab.AddHole({FVector2D(100, 100), FVector2D(200, 100), FVector2D(200, 200), FVector2D(100, 200)});

	FBFRepresentationUpdate Update = Begin();
	const FBFRepresentationElementHandle Quads = Update.AddExtrudedPolygon(FGuid(), FPlane(0.0, 0.0, 1.0, 0.0), Slab, 20.0, std::nullopt, 0.0f);

	double Area = 0.0;
	for (const int32 Index : Quads.GetEntries())
	{
		Area += TriangleArea(std::get<FBFRepresentationExtrudedQuad>(Update.GetContent().GetElement(Update.GetContent().Entries[Index])));
	}
	EXPECT_EQ(Quads.GetEntries().size(), 8u);
	EXPECT_DOUBLE_EQ(Area, 400.0 * 300.0 - 100.0 * 100.0);
}

TEST_F(RepresentationUpdate, StylesAreStoredOnceAndAHandleWithoutEntriesStillAddsItsStyle)
{
	FBFRepresentationUpdate Update = Begin();
	const FBFPolygon2D Sliver({{FVector2D(0, 0), FVector2D(100, 0), FVector2D(200, 0)}});
	Update.AddExtrudedPolygon(FGuid(), FPlane(0.0, 0.0, 1.0, 0.0), Sliver, 10.0, std::nullopt, 0.0f).WithStyle(StyleOfLevel(9));
	ASSERT_TRUE(Update.GetContent().Entries.empty());
	EXPECT_EQ(Update.GetContent().Styles, (std::vector<FBFRepresentationStyle>{StyleOfLevel(9)}));

	const FBFProductInstanceKey Key{FGuid(5, 5, 5, 5), FGuid(6, 6, 6, 6)};
	const FBFRepresentationElementHandle First =
		Update.AddMeshInstance(FTransform::Identity, FGuid(1, 1, 1, 1), FGuid(), false).WithStyle(StyleOfLevel(2)).WithKey(Key);
	FBFRepresentationElementHandle Second = Update.AddMeshInstance(FTransform::Identity, FGuid(1, 1, 1, 1), FGuid(), true);
	Second.WithKey(Key).WithStyle(StyleOfLevel(2)).WithKey(std::nullopt);

	const FBFRepresentationContent& Content = Update.GetContent();
	const FBFRepresentationEntry& A = Content.Entries[static_cast<std::size_t>(First.GetEntries()[0])];
	const FBFRepresentationEntry& B = Content.Entries[static_cast<std::size_t>(Second.GetEntries()[0])];
	EXPECT_EQ(A.StyleIndex, B.StyleIndex);
	EXPECT_EQ(Content.Styles.size(), 3u) << "level 9, the default the mesh instances began with, level 2";
	EXPECT_EQ(Content.Styles[static_cast<std::size_t>(A.StyleIndex)], StyleOfLevel(2));
	EXPECT_EQ(Content.Keys[static_cast<std::size_t>(A.KeyIndex)], Key);
	EXPECT_EQ(Content.Keys[static_cast<std::size_t>(B.KeyIndex)], std::nullopt) << "an unset key resets the slot";
	EXPECT_EQ(std::get<FBFRepresentationMeshInstance>(Content.GetElement(B)), (FBFRepresentationMeshInstance{FGuid(1, 1, 1, 1), FGuid(), true}));
}

TEST_F(RepresentationUpdate, AHandleOutlivingItsUpdateChangesNothing)
{
	std::optional<FBFRepresentationElementHandle> Late;
	std::optional<FBFRepresentationElementHandle> AfterCommit;
	{
		FBFRepresentationUpdate Update = Begin();
		Late = Update.AddMeshInstance(FTransform::Identity, FGuid(1, 1, 1, 1), FGuid(), false);
		FBFRepresentationUpdate Moved = std::move(Update);
		Late->WithStyle(StyleOfLevel(1));
		EXPECT_EQ(Moved.GetContent().Styles.size(), 2u) << "a moved update keeps its handles";
		AfterCommit = Moved.AddMeshInstance(FTransform::Identity, FGuid(2, 2, 2, 2), FGuid(), false);
		Moved.Commit();
		AfterCommit->WithStyle(StyleOfLevel(3)).WithKey(FBFProductInstanceKey{FGuid(1, 0, 0, 0), FGuid()});
	}
	Late->WithStyle(StyleOfLevel(4)).WithKey(FBFProductInstanceKey{FGuid(1, 0, 0, 0), FGuid()});

	const FBFRepresentationContent& Content = Stored();
	EXPECT_EQ(Content.Styles, (std::vector<FBFRepresentationStyle>{FBFRepresentationStyle(), StyleOfLevel(1)}));
	EXPECT_EQ(Content.Keys, (std::vector<std::optional<FBFProductInstanceKey>>{std::nullopt, std::nullopt}));
}

TEST_F(RepresentationUpdate, ACommitToADroppedRepresentationStoresNothingAndLeavesTheManagerClean)
{
	UBFLevelData* Owner = NewObject<UBFLevelData>();
	Manager->RegisterObjectRepresentation(Handle, *Owner);
	FBFRepresentationUpdate Update = Begin();
	Update.AddText(FVector::ZeroVector, "late");

	Manager->HandleObjectRemoved(Owner->GetObjectId());
	ASSERT_EQ(Manager->NumRepresentations(), 0);
	Manager->ClearDirty();
	Update.Commit();

	EXPECT_TRUE(Update.IsCommitted());
	EXPECT_FALSE(Manager->IsDirty());
	EXPECT_TRUE(Manager->GetContents().IsEmpty());
	const std::weak_ptr<FBFRepresentationHandle> Again = Manager->GetOrCreateRepresentation("StructuralWall", {FGuid(7, 7, 7, 7)});
	EXPECT_TRUE(Manager->FindContent(Again.lock()->Key)->Entries.empty()) << "the same name and owner start afresh";
}
