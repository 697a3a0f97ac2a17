// The selection machinery's helpers: whether a polyline shows under a visibility state, which
// focusable owns a data object, and the owner's selection id written into a built mesh.
#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityUtils.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIdKey.h"
#include "Source/Brackenfold/Utils/SelectionIds/BFSelectionIds.h"
#include "tests/Source/Brackenfold/Tools/ToolSceneFixture.h"

#include <memory>
#include <vector>

namespace
{
	using enum EBFVisibilityLayerName;
	using Attributes = EBFPolylineAttributes;

	// Starts from every layer hidden and turns on just those listed, so a case does not depend on
	// which layers are visible by default. GetLayer is dereferenced directly, so each name passed
	// must have a layer entry.
	FBFVisibilityState StateShowing(const std::vector<EBFVisibilityLayerName>& Visible)
	{
		FBFVisibilityState State;
		State.Layers = FBFVisibleLayers(/*bVisible=*/false);
		for (const EBFVisibilityLayerName Layer : Visible)
		{
			State.Layers.GetLayer(Layer)->bVisible = true;
		}
		return State;
	}

	TEST(SelectionHelpers, APolylineShowsWhenItSharesABitWithTheVisibleLayers)
	{
		struct FCase
		{
			const char* Name;
			std::vector<EBFVisibilityLayerName> Visible;
			Attributes PolylineAttributes;
			bool bVisible;
		};
		// One shared bit is enough: a reference line shows under guides alone or dimensions alone.
		// TopOfLevel and IsReadOnly are not visibility bits, so the last row stays hidden even
		// with all nine layers that have a bit turned on.
		const FCase Cases[] = {
			{"every layer hidden", {}, Attributes::AllVisibility, false},
			{"only the grid, which has no bit", {Grid}, Attributes::AllVisibility, false},
			{"a reference line under guides", {Guides}, Attributes::Reference, true},
			{"a reference line under dimensions", {Dimensions}, Attributes::Reference, true},
			{"a reference line under the program", {Program}, Attributes::Reference, false},
			{"a facade wall", {FacadeWalls}, Attributes::FacadeWallsVisibility, true},
			{"a frame bay under the skeleton", {Envelope, StructuralSkeleton}, Attributes::FrameVisibility | Attributes::TopOfLevel, true},
			{"no visibility bit at all",
				{Program, StructuralSkeleton, StructuralSlab, Envelope, Site, Guides, Dimensions, StructuralWalls, FacadeWalls},
				Attributes::TopOfLevel | Attributes::IsReadOnly, false},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			EXPECT_EQ(BFVisibilityUtils::IsPolylineVisible(Case.PolylineAttributes, StateShowing(Case.Visible)), Case.bVisible);
		}
	}

	TEST(SelectionHelpers, TheLayerMaskJoinsTheBitsOfTheLayersThatHaveOne)
	{
		const std::vector<EBFVisibilityLayerName> None;
		EXPECT_EQ(BFVisibilityUtils::GetLayerAttributeMask(None), Attributes::Unset);
		// These layers have no entry in the attribute table and add nothing to a mask, so a list
		// made only of them gives the same result as an empty list.
		const std::vector<EBFVisibilityLayerName> WithoutBits{Undefined, StructuralConnection, NonstructuralHorizontalAssemblyElements,
			Grid, Problems, NonstructuralWallFinishes, ImageUnderlays};
		EXPECT_EQ(BFVisibilityUtils::GetLayerAttributeMask(WithoutBits), Attributes::Unset);
		// Program appears twice and Grid has no bit. The bits are joined, not added up, so the
		// repeat changes nothing and two bits remain.
		const std::vector<EBFVisibilityLayerName> Some{Program, Grid, Envelope, Program};
		// Compared with literal values, so a change to the numbers behind the enumerators is
		// caught here; a comparison by name would miss it.
		EXPECT_EQ(static_cast<uint64>(BFVisibilityUtils::GetLayerAttributeMask(Some)), 0x00800000ull | 0x04000000ull);

		const std::vector<BFVisibilityUtils::FLayerAttribute> Table = BFVisibilityUtils::GetLayerAttributeTable();
		const std::vector<EBFVisibilityLayerName> Order{
			Program, StructuralSkeleton, StructuralSlab, Envelope, Site, StructuralWalls, Guides, Dimensions, FacadeWalls};
		// Fatal, because the loop reads Order with indices that run to the size of the table.
		ASSERT_EQ(Table.size(), Order.size());
		for (std::size_t Row = 0; Row < Table.size(); ++Row)
		{
			EXPECT_EQ(Table[Row].second, Order[Row]) << Row;
			// The mask for one layer must equal the attribute in that layer's row, which ties the
			// mask function and the table together.
			EXPECT_EQ(BFVisibilityUtils::GetLayerAttributeMask(std::vector{Order[Row]}), Table[Row].first) << Row;
		}
	}

	// The tool scene with a second level on a key plan of its own.
	class OwningFocusable : public FToolSceneFixture
	{
	protected:
		// Gives the tests two levels that differ in their key plan: a level can then be in focus
		// without showing the objects of the scene's own key plan.
		OwningFocusable()
		{
			UBFKeyPlanData* OtherKeyPlan = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Other");
			Building->AddKeyPlan(OtherKeyPlan);
			Upper = Building->AddLevel("Upper", OtherKeyPlan);
		}

		UBFFocusManager* Focus() const { return Tools()->FocusManager; }

		UBFLevelData* Upper = nullptr;
	};

	TEST_F(OwningFocusable, AKeyPlansObjectBelongsToTheFocusedLevelThatShowsThatKeyPlan)
	{
		// The one object is asked again under each chain. It has no fixed owner: the answer
		// follows from the focus at the time of the call.
		UBFPolyLineData* InKeyPlan = Line({{0, 0}, {10, 0}});
		struct FCase
		{
			const char* Name;
			std::vector<UBFFocusableDataObject*> Chain;
			UBFFocusableDataObject* Expected;
		};
		// The tip of the chain decides, and it must be a level showing the object's key plan.
		// Upper is a level but shows the other key plan, and a chain that ends at the placement or
		// the option has no level at its tip, so these give null.
		const FCase Cases[] = {
			{"its level at the tip", {Option, Placement, Level}, Level},
			{"a level of another key plan at the tip", {Option, Placement, Upper}, nullptr},
			{"a placement at the tip", {Option, Placement}, nullptr},
			{"the design option alone", {Option}, nullptr},
		};
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			Focus()->SetNewFocusChain(Project(), Case.Chain);
			EXPECT_EQ(InKeyPlan->GetOwningFocusable(Focus()), Case.Expected);
		}
		// Without a focus manager there is no tip to ask, and the answer is null.
		EXPECT_EQ(InKeyPlan->GetOwningFocusable(nullptr), nullptr);
	}

	TEST_F(OwningFocusable, AFocusableOuterOwnsWhateverTheFocus)
	{
		// The focus is put on Upper, not on Level, so the owner found for a polyline on Level
		// cannot have come from the focus.
		Focus()->SetNewFocusChain(Project(), {Option, Placement, Upper});
		EXPECT_EQ(Placement->GetOwningFocusable(Focus()), nullptr) << "a canvas is no focusable";
		UBFPolyLineData* OnLevel = MakePolyline(Level, nullptr, 2);
		// The direct outer is itself focusable and wins at once.
		EXPECT_EQ(OnLevel->GetOwningFocusable(Focus()), Level);
		EXPECT_EQ(OnLevel->GetNodes()[0]->GetOwningFocusable(Focus()), nullptr) << "a node's outer is its polyline";
		// A node made on its own, outside any polyline, has no owner either.
		EXPECT_EQ(NewObject<UBFNodeData>()->GetOwningFocusable(Focus()), nullptr);
	}

	class OwnerIdInMesh : public FBFModelTestFixture
	{
	protected:
		// Four vertices, three triangles; the colours start at (1, 1, 1) when the mesh has them.
		static std::shared_ptr<FDynamicMesh3> MakeMesh(bool bColours)
		{
			auto Mesh = std::make_shared<FDynamicMesh3>();
			for (const FVector& Position : {FVector(0, 0, 0), FVector(1, 0, 0), FVector(1, 1, 0), FVector(0, 1, 0)})
			{
				Mesh->AppendVertex(Position);
			}
			// Each triangle starts at a different vertex, 1, 0 and 2 in turn, and none starts at
			// vertex 3. A colour change on a vertex therefore tells which triangle caused it.
			Mesh->AppendTriangle(FIndex3i(1, 2, 3));
			Mesh->AppendTriangle(FIndex3i(0, 1, 2));
			Mesh->AppendTriangle(FIndex3i(2, 3, 0));
			if (bColours)
			{
				Mesh->EnableVertexColors(FVector3f(1.0f, 1.0f, 1.0f));
			}
			return Mesh;
		}

		// Position in the result equals the vertex id. Call it only on a mesh that has colours.
		std::vector<FVector3f> Colours(const FDynamicMesh3& Mesh) const
		{
			std::vector<FVector3f> Result;
			for (int32 Vertex = 0; Vertex < Mesh.MaxVertexID(); ++Vertex)
			{
				Result.push_back(Mesh.GetVertexColor(Vertex));
			}
			return Result;
		}
	};

	TEST_F(OwnerIdInMesh, TheFirstVertexOfEveryLiveTriangleTakesTheOwnersId)
	{
		UBFLevelData* Owner = MakeRegistered<UBFLevelData>(Project());
		std::shared_ptr<FDynamicMesh3> Mesh = MakeMesh(/*bColours=*/true);
		// Leaves a gap in the triangle ids: 0 and 2 are alive while the count is 2. A loop that
		// ran up to the count would miss triangle 2.
		Mesh->RemoveTriangle(1);
		BFSelectionIds::WriteOwnerIdToTriangles(Mesh, Owner);

		// Asks the registry with a key made of the owner alone. The same key yields the id that
		// the write used, so the expected colour can be worked out from it.
		const uint16 Id = Owner->GetDataOwner()->GetSelectionData()->SelectionIdRegistry->GetOrAssignId(
			Project(), FBFSelectionIdKey(Owner, nullptr, nullptr, nullptr));
		ASSERT_NE(Id, 0);
		const FVector3f White(1.0f, 1.0f, 1.0f);
		const FVector3f Encoded = BFSelectionIds::EncodeIdColor(Id);
		// Triangle 0 starts at vertex 1, triangle 2 at vertex 2; the removed one would have written 0.
		EXPECT_EQ(Colours(*Mesh), (std::vector<FVector3f>{White, Encoded, Encoded, White}));
	}

	TEST_F(OwnerIdInMesh, AMeshWithoutColoursOrLiveTrianglesIsLeftAsItIs)
	{
		UBFLevelData* Owner = MakeRegistered<UBFLevelData>(Project());
		std::shared_ptr<FDynamicMesh3> Plain = MakeMesh(/*bColours=*/false);
		BFSelectionIds::WriteOwnerIdToTriangles(Plain, Owner);
		// Writing ids does not add colours to a mesh that was built without them.
		EXPECT_FALSE(Plain->HasVertexColors());

		std::shared_ptr<FDynamicMesh3> Empty = MakeMesh(/*bColours=*/true);
		// Takes out every triangle but keeps the colours, so the mesh still has somewhere to write
		// to but no first vertex to write at.
		for (int32 Triangle = 0; Triangle < 3; ++Triangle)
		{
			Empty->RemoveTriangle(Triangle);
		}
		EXPECT_EQ(Empty->TriangleCount(), 0);
		BFSelectionIds::WriteOwnerIdToTriangles(Empty, Owner);
		EXPECT_EQ(Colours(*Empty), std::vector<FVector3f>(4, FVector3f(1.0f, 1.0f, 1.0f)));
		// A null mesh is accepted; the test passes by getting past this call.
		BFSelectionIds::WriteOwnerIdToTriangles(nullptr, Owner);
	}
}
