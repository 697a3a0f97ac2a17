// The appliers of page changes to levels (their product instances) and to polylines (a bay's data).
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

	// A path leads from the updated object down to the changed place, with keys for fields and map
	// entries and indices for places in a list.
	FBFCrdtPathSegment Key(const std::string& Name) { return FBFCrdtPathSegment::MakeKey(Name); }

	// Gives each test the scripted sample project, its first level, a structural bay from that
	// level's key plan and a change counter for the level and for the bay's role. A test edits the
	// document object it gets from WriteCrdtObject and hands it back through UpdateFromCrdt with a
	// path.
	class Appliers : public FBFModelTestFixture
	{
	protected:
		Appliers()
		{
			BFDataSample::MakeScriptedProject(*Project());
			Level = Project()->BuildingDesigns.front()->GetLevels().front();
			// The loop does not stop at a match, so with several bays on the key plan the last one
			// is used. The sample has to hold at least one, since Bay is dereferenced right after.
			for (const TObjectPtr<UBFBaseDataObject>& Item : Level->KeyPlan->KeyplanItems.GetAllItems())
			{
				UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Item.Get());
				if (Polyline != nullptr && Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent()) != nullptr)
				{
					Bay = Polyline;
				}
			}
			Role = Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent());
			Broker()->RequestSnapshotUpdate();
			// Subscribed once the sample is built, so that building it is not counted and a test
			// starts from zero.
			Count(Level, 128, LevelChanges);
			Count(Role, 256, RoleChanges);
		}

		// Counts the changes of one object whose type matches Flags. The callback is not deferred
		// to the end of an event, because tests read the counter straight after an update. Counter
		// is held by reference and has to outlive the subscription, which the fixture's fields do.
		void Count(UBFBaseDataObject* Object, uint16 Flags, int32& Counter)
		{
			Broker()
				->Subscribe(Project(), FGuid::NewGuid())
				.WithObjectFilter(Object)
				.OnChangeTypes(Flags)
				.SetDeferToEventEnd(false)
				.SetCallback([&Counter](UBFBaseDataObject*) { ++Counter; })
				.Done();
		}

		// The bay's document object with a third precursor in its assembly and another orientation.
		std::shared_ptr<BFSchema::polyline> WriteEditedBay() const
		{
			auto Written = Bay->WriteCrdtObject();
			// The sample bay has two products, so this one lands at index 2, the place the edit
			// path of the test names.
			Written->Assembly->Products.push_back(BFSchema::productPrecursor::Create());
			Written->PointOrientationIndex = 3;
			Written->PointHeading = FVector2D(0.0, -1.0);
			return Written;
		}

		// Takes the reports, so they are gone afterwards whether or not the text was found. Ask
		// for one text per update.
		bool ReportsContain(const std::string& Text)
		{
			for (const std::string& Report : TakeReports())
			{
				if (Report.find(Text) != std::string::npos)
				{
					return true;
				}
			}
			return false;
		}

		UBFLevelData* Level = nullptr;
		UBFPolyLineData* Bay = nullptr;
		UBFStructuralBayPolylineRole* Role = nullptr;
		int32 LevelChanges = 0;
		int32 RoleChanges = 0;
	};
}

TEST_F(Appliers, AChangedInstanceTakesTheLastPlaceOfThePool)
{
	// A reference, so the checks below see each update, while the ids are copied to keep the order
	// from before.
	FBFProductInstancePool& Pool = Level->CalculatedStructuralPlan->Instances;
	const std::vector<FGuid> Before = Pool.GetOrderedStructIds();
	ASSERT_EQ(Before.size(), 2u);
	auto Written = Level->WriteCrdtObject();
	const std::shared_ptr<BFSchema::productInstance> Changed = Written->ProductInstances.Find(Before.front());
	ASSERT_NE(Changed, nullptr);
	Changed->bIsValid = false;
	Changed->PrecursorIndex = 9;

	// The path names isValid alone, yet PrecursorIndex arrives too: the instance is read as a
	// whole. With the order A, B and a change to A, the pool ends up as B, A, and the two changed
	// fields count as one change.
	Level->UpdateFromCrdt(Written, {Key("productInstances"), Key(Before.front().ToString()), Key("isValid")});
	EXPECT_EQ(Pool.GetOrderedStructIds(), (std::vector<FGuid>{Before[1], Before[0]}));
	EXPECT_FALSE(Pool.Get(Before[0])->bIsValid);
	EXPECT_EQ(Pool.Get(Before[0])->PrecursorIndex, 9);
	EXPECT_EQ(LevelChanges, 1);

	// An instance the pool does not hold is added at the end.
	auto Stranger = BFSchema::productInstance::Create();
	Written->ProductInstances.Add(Stranger);
	Level->UpdateFromCrdt(Written, {Key("productInstances"), Key(Stranger->GetId().ToString())});
	EXPECT_EQ(Pool.GetOrderedStructIds().back(), Stranger->GetId());
	EXPECT_EQ(Pool.GetOrderedStructIds().size(), 3u);
	EXPECT_EQ(LevelChanges, 2);
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(Appliers, ALevelChangeOutsideItsInstancesTakesItsNameAndHeight)
{
	auto Written = Level->WriteCrdtObject();
	Written->Name = "Renamed";
	Written->OverriddenLevelHeight = 420.0f;
	// The path points at the name, but the height is taken along with it.
	Level->UpdateFromCrdt(Written, {Key("name")});
	EXPECT_EQ(Level->LevelName, "Renamed");
	EXPECT_EQ(Level->OverriddenLevelHeight, 420.0f);
	// A change of letter case only is the document's spelling all the same.
	Written->Name = "RENAMED";
	// An empty path stands for a change of the level as a whole and takes the same fields.
	Level->UpdateFromCrdt(Written, {});
	EXPECT_EQ(Level->LevelName, "RENAMED");
	// A missing document object is passed over without a report.
	Level->UpdateFromCrdt(nullptr, {Key("name")});
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(Appliers, APageEditBelowABayReplacesItsAssembly)
{
	auto Written = WriteEditedBay();
	const FGuid DocumentAssemblyId = Written->Assembly->GetId();
	// A path to one product makes the role read the whole assembly, going from two products to
	// three, and the orientation and heading beside it.
	Bay->UpdateFromCrdt(Written, {Key("assembly"), Key("products"), FBFCrdtPathSegment::MakeIndex(2)}, Project());
	EXPECT_EQ(Role->GetAssembly().Products.size(), 3u);
	// Under the document's id: the next write of the bay is the same record, not a new one.
	EXPECT_EQ(Role->GetAssembly().InstanceId, DocumentAssemblyId);
	EXPECT_EQ(Role->ColumnOrientationIndex, 3);
	EXPECT_EQ(Role->BayHeading, FVector2D(0.0, -1.0));
	EXPECT_EQ(RoleChanges, 1);
	// Read again into a fresh assembly: the precursors do not double.
	Bay->UpdateFromCrdt(Written, {Key("assembly")}, Project());
	EXPECT_EQ(Role->GetAssembly().Products.size(), 3u);
	// The second reading brings the same content and still counts as a change, one per update.
	EXPECT_EQ(RoleChanges, 2);
	EXPECT_TRUE(TakeReports().empty());
}

// Round trip through a new polyline: ids and order of the assembly's products have to survive
// reading and writing, or each write would look like a different record to the document.
TEST_F(Appliers, ABayReadFromTheDocumentKeepsItsAssemblyUnderItsIdAndWritesItBackAlike)
{
	auto Written = BFSchema::polyline::Create();
	Written->Role = BFSchema::EPolylineRole::Bay;
	for (const FVector2D& Point : {FVector2D(0.0, 0.0), FVector2D(400.0, 0.0)})
	{
		auto Node = BFSchema::node::Create();
		Node->Coords = Point;
		Written->Nodes.push_back(Node);
	}
	Written->Assembly = FBFCrdtMapping::WriteProductAssembly(Role->GetAssembly());
	// With no products the loop at the end would compare nothing and pass.
	ASSERT_FALSE(Written->Assembly->Products.empty());

	// Creating the object and filling it are two steps. The role and its assembly are looked at
	// once InitFromCrdt has run.
	UBFPolyLineData* Read = Project()->AdoptOrCreateFromCrdt<UBFPolyLineData>(*Written, Level->KeyPlan);
	Read->InitFromCrdt(*Written, Project());
	const auto* ReadRole = Cast<UBFStructuralBayPolylineRole>(Read->GetRoleComponent());
	ASSERT_NE(ReadRole, nullptr);
	EXPECT_EQ(ReadRole->GetAssembly().InstanceId, Written->Assembly->Id);
	EXPECT_EQ(ReadRole->GetAssembly().Products.size(), Role->GetAssembly().Products.size());
	const auto Again = Read->WriteCrdtObject();
	EXPECT_EQ(Again->Assembly->Id, Written->Assembly->Id);
	ASSERT_EQ(Again->Assembly->Products.size(), Written->Assembly->Products.size());
	for (std::size_t Index = 0; Index < Written->Assembly->Products.size(); ++Index)
	{
		EXPECT_EQ(Again->Assembly->Products[Index]->Id, Written->Assembly->Products[Index]->Id) << "precursor " << Index;
	}
}

TEST_F(Appliers, APolylineChangeOutsideItsAssemblyTakesTheDocumentsShapeInPlace)
{
	// A copy of the node pointers, so that the checks can tell a node updated in place from one
	// created anew at the same position.
	const std::vector<TObjectPtr<UBFNodeData>> Before = Bay->GetNodes();
	ASSERT_GE(Before.size(), 2u);
	const std::size_t Count = Before.size();
	auto Written = Bay->WriteCrdtObject();
	// The last node moved, a node inserted after the first, the polyline's closed flag flipped and
	// the polyline lifted.
	Written->Nodes.back()->Coords = FVector2D(800.0, -30.0);
	auto Inserted = BFSchema::node::Create();
	Inserted->Coords = FVector2D(400.0, 50.0);
	// Goes in at index 1 and pushes the following nodes up by one, so the moved last node is still
	// the last.
	Written->Nodes.insert(Written->Nodes.begin() + 1, Inserted);
	Written->bIsClosed = !Bay->IsClosed();
	Written->Priority = Bay->GetPriority() + 7;
	Written->PointOrientationIndex = 3;
	Bay->UpdateFromCrdt(Written, {Key("nodes"), FBFCrdtPathSegment::MakeIndex(1)}, Project());
	ASSERT_EQ(Bay->GetNodes().size(), Count + 1);
	// Same pointers as before the update: nodes the polyline already has are kept and changed, and
	// the inserted one is created under the document's id.
	EXPECT_EQ(Bay->GetNodes()[0], Before[0]);
	EXPECT_EQ(Bay->GetNodes().back(), Before.back());
	EXPECT_EQ(Bay->GetNodes()[1]->GetObjectId(), Inserted->Id);
	EXPECT_EQ(Bay->GetNodes()[1]->GetNodeCoords(), FVector2D(400.0, 50.0));
	EXPECT_EQ(Bay->GetNodes().back()->GetNodeCoords(), FVector2D(800.0, -30.0));
	EXPECT_EQ(Bay->IsClosed(), Written->bIsClosed);
	EXPECT_EQ(Bay->GetPriority(), Written->Priority);
	EXPECT_EQ(Role->ColumnOrientationIndex, 3);
	// The assembly is taken only from changes below it.
	EXPECT_EQ(Role->GetAssembly().Products.size(), 2u);
	EXPECT_EQ(RoleChanges, 1);

	// A node the document no longer holds is deleted.
	Written->Nodes.erase(Written->Nodes.begin());
	Bay->UpdateFromCrdt(Written, {}, Project());
	ASSERT_EQ(Bay->GetNodes().size(), Count);
	EXPECT_TRUE(Before[0]->IsBeingDeleted());
	EXPECT_TRUE(TakeReports().empty());
}

// Key plan items are filed by the pair of object class and role class. A new role therefore means
// refiling: the polyline has to turn up under the new pair and be gone from the old one, or
// lookups by role would return it wrongly.
TEST_F(Appliers, ARoleChangeGivesThePolylineANewRoleFiledUnderItsClass)
{
	auto Written = Bay->WriteCrdtObject();
	Written->Role = BFSchema::EPolylineRole::Facade;
	Bay->UpdateFromCrdt(Written, {}, Project());
	// The fixture's Role still points at the former component, so the current role is asked from
	// Bay.
	ASSERT_NE(Bay->GetRoleComponent(), nullptr);
	EXPECT_EQ(Bay->GetRoleComponent()->GetRoleType(), EBFPolylineRoleType::Facade);
	EXPECT_EQ(Bay->GetRoleComponent()->GetOuter(), Bay);
	const FBFCanvasArray& Items = Level->KeyPlan->KeyplanItems;
	EXPECT_TRUE(Items.Contains(Bay));
	const auto Facades = Items.GetByClassPair(UBFPolyLineData::StaticClass(), Bay->GetRoleComponent()->GetClass());
	EXPECT_NE(std::find(Facades.begin(), Facades.end(), Bay), Facades.end());
	const auto Bays = Items.GetByClassPair(UBFPolyLineData::StaticClass(), UBFStructuralBayPolylineRole::StaticClass());
	EXPECT_EQ(std::find(Bays.begin(), Bays.end(), Bay), Bays.end());
	EXPECT_EQ(Bay->WriteCrdtObject()->Role, BFSchema::EPolylineRole::Facade);

	// A role index beyond the schema's is reported; the polyline keeps its role.
	Written->Role = static_cast<BFSchema::EPolylineRole>(40);
	Bay->UpdateFromCrdt(Written, {}, Project());
	EXPECT_TRUE(ReportsContain("is no role"));
	EXPECT_EQ(Bay->GetRoleComponent()->GetRoleType(), EBFPolylineRoleType::Facade);
}

TEST_F(Appliers, APathBelowTheAssemblyOfAPolylineThatIsNoBayIsIgnored)
{
	UBFPolyLineData* Spatial = MakePolyline(Level->KeyPlan, UBFSpatialPolylineRole::StaticClass(), 3);
	auto Written = Spatial->WriteCrdtObject();
	Spatial->UpdateFromCrdt(Written, {Key("assembly")}, Project());
	EXPECT_TRUE(TakeReports().empty());
	// The counter watches the sample bay's role, so zero shows that an update of another polyline
	// did not reach it.
	EXPECT_EQ(RoleChanges, 0);
}
