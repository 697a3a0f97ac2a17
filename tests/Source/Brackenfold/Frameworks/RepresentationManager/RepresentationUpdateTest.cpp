// The representation manager's updates: the elements each add operation makes, the element
// handles that style and key them, and commits that meet a dropped representation.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Platform/Core/Math/Matrix.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationAssetIds.h"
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
		// Dereferences both the locked handle and the lookup, so the representation must still
		// exist when this is called.
		const FBFRepresentationContent& Stored() const { return *Manager->FindContent(Handle.lock()->Key); }

		// Declared before Handle because members are initialised in declaration order and Handle's
		// initialiser calls the manager.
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
		// Halving the absolute cross product gives the plain area whichever way the corners wind:
		// (0,0), (100,0), (0,50) gives 5000 * 0.5 = 2500.
		return std::abs((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) * 0.5;
	}
}

TEST(RepresentationLayout, TheElementIndexReadsBackSignExtendedAndReservedBytesStayZero)
{
	FBFRepresentationEntry Entry;
	// The largest signed 24-bit value. One bit more would turn it negative, as the reading of -1
	// and of the smallest value, -0x800000, shows below.
	Entry.ElementIndex = 0x7FFFFF;
	EXPECT_EQ(Entry.ElementIndex, 0x7FFFFF);
	Entry.ElementIndex = -1;
	EXPECT_EQ(Entry.ElementIndex, -1);
	Entry.ElementIndex = -0x800000;
	EXPECT_EQ(Entry.ElementIndex, -0x800000);

	// Both locals are declared without braces, so the zero bytes and the defaults checked below
	// have to come from the types' own initialisers.
	const FBFRepresentationLine Line;
	const FBFRepresentationPoint Point;
	// memcmp reads as many bytes here as the reserved array has, so this array must be at least as
	// long as either of them.
	const std::array<uint8, 16> Zeros{};
	EXPECT_EQ(std::memcmp(Line.Reserved.data(), Zeros.data(), Line.Reserved.size()), 0);
	EXPECT_EQ(std::memcmp(Point.Reserved.data(), Zeros.data(), Point.Reserved.size()), 0);
	EXPECT_EQ(Line.Id, -1);
	EXPECT_EQ(Line.Flags, 0);
}

TEST_F(RepresentationUpdate, EmptyLinesStillMakeOneElementAndATextLabelTakesItsFixedFields)
{
	FBFRepresentationUpdate Update = Begin();
	// An empty list still takes up entry 0, which is why the text is looked up at entry 1.
	Update.AddLines(FTransform::Identity, {});
	Update.AddText(FVector(1.0, 2.0, 3.0), "12' 6\"");
	Update.Commit();

	const FBFRepresentationContent& Content = Stored();
	ASSERT_EQ(Content.Entries.size(), 2u);
	EXPECT_TRUE(std::get<std::vector<FBFRepresentationLine>>(Content.GetElement(Content.Entries[0])).empty());
	const auto& Text = std::get<FBFRepresentationText>(Content.GetElement(Content.Entries[1]));
	// The caller passes just the string and the position; the other four values are the ones
	// AddText fills in itself.
	EXPECT_EQ(Text, (FBFRepresentationText{"12' 6\"", 9.0f, 1, true, -1}));
	// The position is kept in the entry's transform, not in the text record.
	EXPECT_EQ(Content.Transforms[static_cast<std::size_t>(Content.Entries[1].TransformIndex)].GetTranslation(), FVector(1.0, 2.0, 3.0));
	// Keys are not shared the way styles are: two entries without a key still have two slots, so
	// keying one later cannot key the other.
	EXPECT_EQ(Content.Keys, (std::vector<std::optional<FBFProductInstanceKey>>{std::nullopt, std::nullopt}));
	EXPECT_EQ(Content.Styles.size(), 1u) << "both entries share the default style";
}

TEST_F(RepresentationUpdate, AnExtrudedTriangleRepeatsItsThirdCornerOnThePlaneScaledUpInPlan)
{
	const FBFPolygon2D Triangle({{FVector2D(0, 0), FVector2D(100, 0), FVector2D(0, 50)}});
	// The expected corners are read back from the polygon because the corner indices count the
	// points of its rings as it returns them.
	const std::vector<FVector2D> Ring = Triangle.ToPointArrays()[0];
	const FGuid Material(1, 2, 3, 4);
	// Three triples: 0,1,2 is the triangle, 0,0,1 repeats a corner, and 0,1,9 names a point beyond
	// the three that exist.
	const std::vector<uint32> Corners{0, 1, 2, 0, 0, 1, 0, 1, 9};

	FBFRepresentationUpdate Update = Begin();
	const FBFRepresentationElementHandle Quads =
		Update.AddExtrudedPolygon(Material, FPlane(0.0, 0.0, 1.0, 250.0), Triangle, 300.0, std::span<const uint32>(Corners), 0.25f);
	ASSERT_EQ(Quads.GetEntries().size(), 1u) << "the triples with a repeated corner or one outside the rings emit nothing";

	const FBFRepresentationContent& Content = Update.GetContent();
	const FBFRepresentationEntry& Entry = Content.Entries[static_cast<std::size_t>(Quads.GetEntries()[0])];
	const auto& Quad = std::get<FBFRepresentationExtrudedQuad>(Content.GetElement(Entry));
	// A quad always has four corners, so a triangle is stored as a quad whose last edge has no
	// length.
	EXPECT_EQ(Quad.Corners, (std::array<FVector2f, 4>{FVector2f(Ring[0]), FVector2f(Ring[1]), FVector2f(Ring[2]), FVector2f(Ring[2])}));
	EXPECT_EQ(Quad.MaterialAssetId, Material);
	EXPECT_EQ(Quad.SecondMaterialAssetId, Material);
	EXPECT_EQ(Quad.Flags, 0);
	EXPECT_EQ(Quad.RotationTurns, 0.25f);

	const FTransform& Transform = Content.Transforms[static_cast<std::size_t>(Entry.TransformIndex)];
	// The plane's distance of 250 along its z normal becomes the height of the transform, while
	// the corners stay two-dimensional.
	EXPECT_EQ(Transform.GetTranslation(), FVector(0.0, 0.0, 250.0));
	EXPECT_TRUE(Transform.GetRotation().IsIdentity());
	// The plan is enlarged by one percent through the transform, so the stored corners keep their
	// exact coordinates.
	EXPECT_DOUBLE_EQ(Transform.GetScale3D().X, 1.01);
	EXPECT_DOUBLE_EQ(Transform.GetScale3D().Y, 1.01);
	// The thickness becomes a z scale in units of 100: 300 / 100 = 3.
	EXPECT_DOUBLE_EQ(Transform.GetScale3D().Z, 3.0);
}

TEST_F(RepresentationUpdate, APolygonWithAHoleIsTriangulatedAroundIt)
{
	FBFPolygon2D Slab({{FVector2D(0, 0), FVector2D(400, 0), FVector2D(400, 300), FVector2D(0, 300)}});
	Slab.AddHole({FVector2D(100, 100), FVector2D(200, 100), FVector2D(200, 200), FVector2D(100, 200)});

	FBFRepresentationUpdate Update = Begin();
	// Without corner indices the polygon has to be triangulated by the call itself, hole included.
	const FBFRepresentationElementHandle Quads = Update.AddExtrudedPolygon(FGuid(), FPlane(0.0, 0.0, 1.0, 0.0), Slab, 20.0, std::nullopt, 0.0f);

	double Area = 0.0;
	for (const int32 Index : Quads.GetEntries())
	{
		// Areas are summed from the stored corners, before the transform's plan scale, so the
		// total can be compared with the exact area of the slab.
		Area += TriangleArea(std::get<FBFRepresentationExtrudedQuad>(Update.GetContent().GetElement(Update.GetContent().Entries[Index])));
	}
	// Four outer and four hole corners with one hole give 8 + 2 * 1 - 2 = 8 triangles.
	EXPECT_EQ(Quads.GetEntries().size(), 8u);
	// 120000 - 10000 = 110000. A triangle lying across the hole or overlapping another would raise
	// the sum, and a gap would lower it.
	EXPECT_DOUBLE_EQ(Area, 400.0 * 300.0 - 100.0 * 100.0);
}

TEST_F(RepresentationUpdate, ABoxStretchesOverItsFaceAndAMirroringBaseMirrorsIt)
{
	// A face 200 long and 300 high along +x, 20 thick, offset towards -y, on a base raised by 50.
	const std::array<FVector, 4> Face{FVector(0, 0, 0), FVector(200, 0, 0), FVector(200, 0, 300), FVector(0, 0, 300)};
	const FVector Offset(0, -1, 0);
	const FGuid Asset(3, 3, 3, 3);
	const FTransform Raised(FVector(0, 0, 50));
	// The negative x scale makes this base a reflection, which a rotation and a translation alone
	// cannot express.
	const FTransform Mirrored(FQuat::Identity, FVector(10, 0, 50), FVector(-1, 1, 1));

	FBFRepresentationUpdate Update = Begin();
	const FBFRepresentationElementHandle Box = Update.AddBoxBetweenPoints(Asset, Raised, Face, Offset, 20.0);
	const FBFRepresentationElementHandle Mirror = Update.AddBoxBetweenPoints(Asset, Mirrored, Face, Offset, 20.0);
	const FBFRepresentationContent& Content = Update.GetContent();
	// The deduced return type is a value, so each call hands back a copy of the transform and not
	// a reference into the content.
	const auto TransformOf = [&Content](const FBFRepresentationElementHandle& Handle)
	{ return Content.Transforms[static_cast<std::size_t>(Content.Entries[static_cast<std::size_t>(Handle.GetEntries()[0])].TransformIndex)]; };

	const FTransform Placed = TransformOf(Box);
	EXPECT_EQ(std::get<FBFRepresentationMeshInstance>(Content.GetElement(Content.Entries[0])),
		(FBFRepresentationMeshInstance{Asset, WallBoxSecondaryAssetId, false}));
	// Scales are sizes over 100, in the mesh's own axes: height 300 gives 3, thickness 20 gives
	// 0.2 and length 200 gives 2. In the translation below, y is half the thickness along the
	// offset, and x stays at the start of the face.
	EXPECT_TRUE(Placed.GetScale3D().Equals(FVector(3.0, 0.2, 2.0), 1e-9));
	// The local translation (0, -10, 150 + 50) raised by the base.
	EXPECT_TRUE(Placed.GetTranslation().Equals(FVector(0, -10, 250), 1e-9));
	// The mesh's x runs up the face, its y across the thickness, its z along the wall.
	EXPECT_TRUE(Placed.TransformVectorNoScale(FVector(1, 0, 0)).Equals(FVector(0, 0, 1), 1e-9));
	// The absolute value accepts either sense along these two axes; just the direction up the face
	// is fixed with its sign.
	EXPECT_NEAR(std::abs(Placed.TransformVectorNoScale(FVector(0, 1, 0)).Y), 1.0, 1e-9);
	EXPECT_NEAR(std::abs(Placed.TransformVectorNoScale(FVector(0, 0, 1)).X), 1.0, 1e-9);

	// Transforms compose from left to right, so multiplying by the inverse of the base on the
	// right takes the base off again and leaves the box's local placement.
	const FTransform Local = Placed * Raised.Inverse();
	// The expected result is composed as matrices, local placement first and base second, which
	// carries the reflection through without splitting it into rotation and scale.
	const FMatrix Expected = Local.ToMatrixWithScale() * Mirrored.ToMatrixWithScale();
	const FTransform MirroredBox = TransformOf(Mirror);
	// A negative determinant means that handedness is flipped; a result that had lost the sign of
	// the scale would fail here.
	EXPECT_LT(MirroredBox.ToMatrixWithScale().Determinant(), 0.0) << "the mirroring survives";
	// The origin and the three unit points determine an affine map completely; the last corner
	// checks them in combination.
	for (const FVector& Corner : {FVector(0, 0, 0), FVector(1, 0, 0), FVector(0, 1, 0), FVector(0, 0, 1), FVector(1, 1, 1)})
	{
		EXPECT_TRUE(MirroredBox.TransformPosition(Corner).Equals(FVector(Expected.TransformPosition(Corner)), 1e-6)) << Corner.ToString();
	}
}

TEST_F(RepresentationUpdate, StylesAreStoredOnceAndAHandleWithoutEntriesStillAddsItsStyle)
{
	FBFRepresentationUpdate Update = Begin();
	// Three points on one line enclose no area, so there is nothing to triangulate and the
	// returned handle has no entries.
	const FBFPolygon2D Sliver({{FVector2D(0, 0), FVector2D(100, 0), FVector2D(200, 0)}});
	// The default style is not stored here because no element was made, so level 9 takes index 0.
	Update.AddExtrudedPolygon(FGuid(), FPlane(0.0, 0.0, 1.0, 0.0), Sliver, 10.0, std::nullopt, 0.0f).WithStyle(StyleOfLevel(9));
	ASSERT_TRUE(Update.GetContent().Entries.empty());
	EXPECT_EQ(Update.GetContent().Styles, (std::vector<FBFRepresentationStyle>{StyleOfLevel(9)}));

	const FBFProductInstanceKey Key{FGuid(5, 5, 5, 5), FGuid(6, 6, 6, 6)};
	const FBFRepresentationElementHandle First =
		Update.AddMeshInstance(FTransform::Identity, FGuid(1, 1, 1, 1), FGuid(), false).WithStyle(StyleOfLevel(2)).WithKey(Key);
	FBFRepresentationElementHandle Second = Update.AddMeshInstance(FTransform::Identity, FGuid(1, 1, 1, 1), FGuid(), true);
	// Calls on one handle apply in order and the last key wins. Since each entry has its own key
	// slot, unsetting this one leaves the key of First in place.
	Second.WithKey(Key).WithStyle(StyleOfLevel(2)).WithKey(std::nullopt);

	const FBFRepresentationContent& Content = Update.GetContent();
	const FBFRepresentationEntry& A = Content.Entries[static_cast<std::size_t>(First.GetEntries()[0])];
	const FBFRepresentationEntry& B = Content.Entries[static_cast<std::size_t>(Second.GetEntries()[0])];
	EXPECT_EQ(A.StyleIndex, B.StyleIndex);
	// Restyling an entry does not remove its former style: the default stays in the list although
	// both entries have moved on to level 2.
	EXPECT_EQ(Content.Styles.size(), 3u) << "level 9, the default the mesh instances began with, level 2";
	EXPECT_EQ(Content.Styles[static_cast<std::size_t>(A.StyleIndex)], StyleOfLevel(2));
	EXPECT_EQ(Content.Keys[static_cast<std::size_t>(A.KeyIndex)], Key);
	EXPECT_EQ(Content.Keys[static_cast<std::size_t>(B.KeyIndex)], std::nullopt) << "an unset key resets the slot";
	EXPECT_EQ(std::get<FBFRepresentationMeshInstance>(Content.GetElement(B)), (FBFRepresentationMeshInstance{FGuid(1, 1, 1, 1), FGuid(), true}));
}

TEST_F(RepresentationUpdate, AMovedUpdateStillFindsTheStylesItHolds)
{
	FBFRepresentationUpdate First = Begin();
	for (int32 Level = 0; Level < 64; ++Level)
	{
		// No element is added in this test, so no default style takes a slot and each index equals
		// its level.
		EXPECT_EQ(First.FindOrAddStyle(StyleOfLevel(Level)), Level);
	}
	FBFRepresentationUpdate Moved(std::move(First));
	// Going down from 63 makes each expected index differ from the list's size, so a lookup that
	// lost its styles in the move and appended them again would fail at once.
	for (int32 Level = 63; Level >= 0; --Level)
	{
		EXPECT_EQ(Moved.FindOrAddStyle(StyleOfLevel(Level)), Level);
	}
	// A style not seen before must still go to the end, after the 64 that were moved.
	EXPECT_EQ(Moved.FindOrAddStyle(StyleOfLevel(64)), 64);
	EXPECT_EQ(Moved.GetContent().Styles.size(), 65u);
	Moved.Commit();
	EXPECT_EQ(Stored().Styles.size(), 65u);
}

TEST_F(RepresentationUpdate, AHandleOutlivingItsUpdateChangesNothing)
{
	// Held outside the block so that the handles are still there when the update they came from
	// has been destroyed.
	std::optional<FBFRepresentationElementHandle> Late;
	std::optional<FBFRepresentationElementHandle> AfterCommit;
	{
		FBFRepresentationUpdate Update = Begin();
		Late = Update.AddMeshInstance(FTransform::Identity, FGuid(1, 1, 1, 1), FGuid(), false);
		FBFRepresentationUpdate Moved = std::move(Update);
		// The handle was made before the move, yet its change has to reach the content that Moved
		// now owns: the default and level 1 make two styles.
		Late->WithStyle(StyleOfLevel(1));
		EXPECT_EQ(Moved.GetContent().Styles.size(), 2u) << "a moved update keeps its handles";
		// The default style is already in the list, so this element adds an entry and a key slot
		// but no style.
		AfterCommit = Moved.AddMeshInstance(FTransform::Identity, FGuid(2, 2, 2, 2), FGuid(), false);
		Moved.Commit();
		// After the commit the handle must do nothing, neither adding level 3 nor filling the key
		// slot in the stored content.
		AfterCommit->WithStyle(StyleOfLevel(3)).WithKey(FBFProductInstanceKey{FGuid(1, 0, 0, 0), FGuid()});
	}
	// Both updates are gone here, so the handle has to notice this itself before it touches their
	// content.
	Late->WithStyle(StyleOfLevel(4)).WithKey(FBFProductInstanceKey{FGuid(1, 0, 0, 0), FGuid()});

	const FBFRepresentationContent& Content = Stored();
	EXPECT_EQ(Content.Styles, (std::vector<FBFRepresentationStyle>{FBFRepresentationStyle(), StyleOfLevel(1)}));
	EXPECT_EQ(Content.Keys, (std::vector<std::optional<FBFProductInstanceKey>>{std::nullopt, std::nullopt}));
}

TEST_F(RepresentationUpdate, ACommitToADroppedRepresentationStoresNothingAndLeavesTheManagerClean)
{
	UBFLevelData* Owner = NewObject<UBFLevelData>();
	// The owner ties the representation to an object, whose removal then drops it; the debug
	// representation below gets no owner.
	Manager->RegisterObjectRepresentation(Handle, *Owner);
	const std::weak_ptr<FBFRepresentationHandle> Debug = Manager->GetOrCreateRepresentation("ToolSnapOriginDebug", {});
	// The update has to begin before the owner is removed, so that the commit finds its target
	// missing.
	FBFRepresentationUpdate Update = Begin();
	Update.AddText(FVector::ZeroVector, "late");

	Manager->HandleObjectRemoved(Owner->GetObjectId());
	EXPECT_TRUE(Manager->IsDirty());
	ASSERT_EQ(Manager->NumRepresentations(), 1) << "the debug channel without an owner stays";
	EXPECT_NE(Debug.lock(), nullptr);
	// Dropping the representation has already marked the manager dirty; clearing the mark lets the
	// check after the commit show whether the commit set it again.
	Manager->ClearDirty();
	Update.Commit();

	// The update counts as committed even though its content went nowhere, and the count below
	// shows that the dropped representation was not made again.
	EXPECT_TRUE(Update.IsCommitted());
	EXPECT_FALSE(Manager->IsDirty());
	EXPECT_EQ(Manager->GetContents().Num(), 1);
	// Asking for the same key makes a new representation, in which the late text must not appear.
	const std::weak_ptr<FBFRepresentationHandle> Again = Manager->GetOrCreateRepresentation("StructuralWall", {FGuid(7, 7, 7, 7)});
	EXPECT_TRUE(Manager->FindContent(Again.lock()->Key)->Entries.empty()) << "the same name and owner start afresh";
}
