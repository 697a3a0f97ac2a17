// Deck regions from the shared document: the reader, the applier of the page's assembly edits, the
// rotation of the panelization direction, the selection key and the outgoing change.
#include "Source/Brackenfold/Data/BFCrdtMapping.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/Structures/BFCrdtProducts.h"
#include "Source/Brackenfold/Data/Structures/BFDeckRegion.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Support/DataSampleProject.h"
#include "tests/Support/ModelTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A single bit, different from the 32 that the last test listens for, so the fixture's count
// leaves geometry changes out.
constexpr uint16 AssetChanged = 256;

class DeckRegionCrdt : public FBFModelTestFixture
{
protected:
	DeckRegionCrdt()
	{
		BFDataSample::MakeScriptedProject(*Project());
		KeyPlan = Project()->BuildingDesigns.front()->GetKeyPlans().front();
		// Listed before it is registered: the broker's snapshot then finds it under its key plan.
		Region = NewObject<UBFDeckRegion>(KeyPlan);
		// A rectangle of 600 by 400 with its corners in order around the outline. The rotation
		// test gets its candidate directions from this shape.
		Region->EdgeLoops.emplace_back().Points = {FVector2D(0.0, 0.0), FVector2D(600.0, 0.0), FVector2D(600.0, 400.0), FVector2D(0.0, 400.0)};
		Region->PanelizationDirection = FVector2D(0.0, 1.0);
		FBFStructuralProductPrecursor& Topping = Region->Assembly.Products.emplace_back();
		Topping.ProductId = FGuid(7, 7, 7, 7);
		Topping.Role = EBFStructuralRole::StructuralTopping;
		KeyPlan->DeckRegions.push_back(Region);
		Project()->RegisterCreatedObject(Region);
		Broker()->RequestSnapshotUpdate();
		// The callback runs at once and not at the end of the event, so a test can read the count
		// straight after the call that publishes.
		Broker()->Subscribe(Project(), FGuid(5, 6, 7, 8))
			.WithObjectFilter(Region)
			.OnChangeTypes(AssetChanged)
			.SetDeferToEventEnd(false)
			.SetCallback([this](UBFBaseDataObject*) { ++Publications; })
			.Done();
	}

	// The region's document object with a second precursor in its assembly.
	std::shared_ptr<BFSchema::deckRegion> WriteEdited() const
	{
		// Starts from what the region itself would write, so the document object agrees with it in
		// everything but the added beam. A test then changes just the field it is about.
		auto Written = FBFCrdtMapping::WriteDeckRegion(*Region);
		auto Beam = BFSchema::productPrecursor::Create();
		Beam->Role = BFSchema::EStructuralRole::PrimaryBeam;
		Written->Assembly->Products.push_back(Beam);
		return Written;
	}

	UBFKeyPlanData* KeyPlan = nullptr;
	UBFDeckRegion* Region = nullptr;
	int32 Publications = 0;
};

FBFCrdtPathSegment Key(const char* Name)
{
	return FBFCrdtPathSegment::MakeKey(Name);
}
}

// A change of the whole object is taken as meant for this state of the region only if the
// directions agree. A difference of 0.00009 in both parts still passes and 0.0002 in either one
// does not.
TEST_F(DeckRegionCrdt, AWholeChangeAppliesOnlyWhileTheDirectionAgrees)
{
	struct FCase
	{
		FVector2D Offset;
		bool bApplies;
	};
	const FCase Cases[] = {{FVector2D(0.0, 0.0), true}, {FVector2D(0.00009, -0.00009), true}, {FVector2D(0.0002, 0.0), false},
		{FVector2D(0.0, -0.0002), false}};
	for (const FCase& Case : Cases)
	{
		// A case that applied leaves two products behind, so the assembly is cut back to the
		// single topping before the next one.
		Region->Assembly.Products.resize(1);
		Publications = 0;
		auto Written = WriteEdited();
		Written->PanelizationDirection = Region->PanelizationDirection + Case.Offset;
		// Loops and label are made to differ from the region's, so the checks at the end would
		// notice if they were read.
		Written->EdgeLoops.clear();
		Written->CalculatedLabelLocation = FVector2D(50.0, 50.0);
		// The empty path stands for a change of the whole object, which is the case in which the
		// direction is compared.
		Region->ApplyCrdtUpdate(Written, {}, Project());
		EXPECT_EQ(Region->Assembly.Products.size(), Case.bApplies ? 2u : 1u) << Case.Offset.X << " " << Case.Offset.Y;
		EXPECT_EQ(Publications, Case.bApplies ? 1 : 0);
		// Loops, label and direction stay the analysis's.
		EXPECT_EQ(Region->EdgeLoops.size(), 1u);
		EXPECT_EQ(Region->CalculatedLabelLocation, FVector2D(0.0, 0.0));
		EXPECT_EQ(Region->PanelizationDirection, FVector2D(0.0, 1.0));
	}
}

TEST_F(DeckRegionCrdt, AChangeInsideTheAssemblyReplacesItWhateverTheDirection)
{
	auto Written = WriteEdited();
	// This direction would refuse a change of the whole object. With a path that begins at the
	// assembly it is not asked.
	Written->PanelizationDirection = FVector2D(1.0, 0.0);
	// The path names one field of the second product, but the whole assembly is read again. The
	// region had no second product before, so setting the role alone could not have worked.
	const std::vector<FBFCrdtPathSegment> Path = {Key("assembly"), Key("products"), FBFCrdtPathSegment::MakeIndex(1), Key("role")};
	Region->ApplyCrdtUpdate(Written, Path, Project());
	ASSERT_EQ(Region->Assembly.Products.size(), 2u);
	EXPECT_EQ(Region->Assembly.Products[1].Role, EBFStructuralRole::PrimaryBeam);
	EXPECT_EQ(Publications, 1);
	// A second apply reads into a fresh assembly: nothing doubles.
	Region->ApplyCrdtUpdate(Written, Path, Project());
	EXPECT_EQ(Region->Assembly.Products.size(), 2u);
	EXPECT_EQ(Publications, 2);
	EXPECT_TRUE(TakeReports().empty());
}

TEST_F(DeckRegionCrdt, ObjectsOfAnotherTypeArePathsToNothingAreReportedAndNotRead)
{
	const auto Space = BFSchema::space::Create();
	Space->EdgeLoops.push_back(BFSchema::edgeLoop::Create());
	// Three refusals follow: a wrong type as a whole object, the same with a path, and the right
	// type with a path that leads outside the assembly. Each gives one report and leaves the
	// region alone.
	Region->ApplyCrdtUpdate(Space, {}, Project());
	Region->ApplyCrdtUpdate(Space, {Key("edgeLoops"), FBFCrdtPathSegment::MakeIndex(0)}, Project());
	Region->ApplyCrdtUpdate(WriteEdited(), {Key("edgeLoops"), FBFCrdtPathSegment::MakeIndex(0), Key("points")}, Project());
	const std::vector<std::string> Reports = TakeReports();
	ASSERT_EQ(Reports.size(), 3u);
	for (const std::string& Report : Reports)
	{
		EXPECT_NE(Report.find("Assertion Failed"), std::string::npos) << Report;
	}
	EXPECT_EQ(Region->Assembly.Products.size(), 1u);
	EXPECT_EQ(Publications, 0);
}

TEST_F(DeckRegionCrdt, ANewRegionReadsItsDocumentObject)
{
	auto Written = WriteEdited();
	Written->PanelizationDirection = FVector2D(1.0, 0.0);
	Written->CalculatedLabelLocation = FVector2D(300.0, 200.0);
	UBFDeckRegion* Read = MakeRegistered<UBFDeckRegion>(KeyPlan);
	// A first read takes everything from the document, including loops, label and direction, which
	// a later update leaves as they are.
	Read->InitFromCrdt(*Written);
	ASSERT_EQ(Read->EdgeLoops.size(), 1u);
	EXPECT_EQ(Read->EdgeLoops[0].Points, Region->EdgeLoops[0].Points);
	EXPECT_EQ(Read->Assembly.Products.size(), 2u);
	// The assembly keeps the id from the document and does not get one of its own.
	EXPECT_EQ(Read->Assembly.InstanceId, Region->Assembly.InstanceId);
	EXPECT_EQ(Read->GetPanelizationDirection(), FVector2D(1.0, 0.0));
	EXPECT_EQ(Read->CalculatedLabelLocation, FVector2D(300.0, 200.0));
}

TEST(DeckRegionRotation, StepsOverTheCandidatesSkippingNearlyEqualOnes)
{
	struct FCase
	{
		std::vector<float> Angles;
		int32 Index;
		bool bClockwise;
		int32 Expected;
	};
	// Without the clockwise flag the index goes up, with it down, and both ends wrap: from 0
	// clockwise among four gives 3. From 0 in {0, 0.0005, 90}, index 1 is nearly the same angle
	// and is skipped, so the result is 2. If all the angles are nearly equal, the index stays.
	// Index -1 starts from 0 and one clockwise step among three gives 2.
	const FCase Cases[] = {
		{{0.0f, 90.0f, 180.0f, 270.0f}, 0, false, 1},
		{{0.0f, 90.0f, 180.0f, 270.0f}, 0, true, 3},
		{{0.0f, 0.0005f, 90.0f}, 0, false, 2},
		{{0.0f, 0.0005f, 90.0f}, 2, false, 0},
		{{5.0f, 5.0004f, 5.0008f}, 1, false, 1},
		// An index that names no candidate (the document does not keep it) starts from 0.
		{{0.0f, 90.0f}, 7, false, 1},
		{{0.0f, 90.0f, 180.0f}, -1, true, 2},
		// No candidates: nothing changes.
		{{}, 3, false, 3},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UBFDeckRegion::StepPanelizationIndex(Case.Angles, Case.Index, Case.bClockwise), Case.Expected)
			<< Case.Angles.size() << " candidates from " << Case.Index;
	}
}

TEST_F(DeckRegionCrdt, TheRegionRotatesThroughItsOutlinesCandidates)
{
	const std::vector<float> Options = Region->GetPanelizationOptions();
	ASSERT_GE(Options.size(), 2u);
	// An index far beyond the candidates starts from 0, so one step has to land on 1 or later and
	// still below the number of candidates.
	Region->PanelizationIndex = 99;
	Region->RotatePanelizationDirection(/*bRotateClockwise=*/false);
	EXPECT_GE(Region->PanelizationIndex, 1);
	EXPECT_LT(Region->PanelizationIndex, static_cast<int32>(Options.size()));

	// This region has no outline and so no candidates, and its index is left as it is, even though
	// it names none.
	UBFDeckRegion* Empty = MakeRegistered<UBFDeckRegion>(KeyPlan);
	Empty->PanelizationIndex = 4;
	Empty->RotatePanelizationDirection(/*bRotateClockwise=*/true);
	EXPECT_EQ(Empty->PanelizationIndex, 4);
}

TEST_F(DeckRegionCrdt, TheSelectionKeyAndTheOutgoingChange)
{
	TSet<FBFSelectionKey> Keys;
	const FBFFocusChain& Chain = Owner()->GetFocusManager()->GetFocusChain(Project());
	// The result tells whether a key was added, and the region without loops below shows the other
	// answer.
	EXPECT_TRUE(Region->GatherSelectionCandidates(Keys, Chain));
	ASSERT_EQ(Keys.Num(), 1);
	const FBFSelectionKey& Made = *Keys.begin();
	EXPECT_EQ(Made.SubObject1, Region);
	// The main object is the tip of the focus chain and the region is the sub object, so the same
	// region gives a different key under another focus.
	EXPECT_EQ(Made.MainObject, Chain.GetTipObject(Project()));
	EXPECT_EQ(Made.KeyType, EBFSelectionKeyType::DeckFace);

	UBFDeckRegion* Empty = MakeRegistered<UBFDeckRegion>(KeyPlan);
	TSet<FBFSelectionKey> None;
	EXPECT_FALSE(Empty->GatherSelectionCandidates(None, Chain));
	EXPECT_EQ(None.Num(), 0);

	// Setup may have queued changes already; they are dropped so that the one counted below comes
	// from the region.
	Owner()->TakeOutgoingChanges();
	Region->QueueOutgoingChange();
	const std::vector<FBFCrdtChangePath> Queued = Owner()->TakeOutgoingChanges();
	ASSERT_EQ(Queued.size(), 1u);
	ASSERT_GE(Queued[0].Segments.size(), 2u);
	// The path ends with the list's name and then the region's id, so the last segment but one is
	// the list.
	EXPECT_EQ(Queued[0].Segments[Queued[0].Segments.size() - 2].Key, std::optional<std::string>("deckRegions"));
	EXPECT_EQ(Queued[0].Segments.back().Key, std::optional<std::string>(Region->GetObjectId().ToString()));
	const auto Written = Queued[0].Writers.back()();
	ASSERT_NE(Written, nullptr);
	EXPECT_EQ(Written->GetTypeId(), BFSchema::deckRegion::StaticTypeId);
	EXPECT_TRUE(Queued[0].Resolvers.back()(Project()));
}

TEST_F(DeckRegionCrdt, SettersPublishOnlyWhatChanged)
{
	int32 GeometryChanges = 0;
	// A second subscription under an id of its own, beside the fixture's, for the geometry changes
	// that the fixture does not count.
	Broker()->Subscribe(Project(), FGuid(9, 9, 9, 9))
		.WithObjectFilter(Region)
		.OnChangeTypes(32)
		.SetDeferToEventEnd(false)
		.SetCallback([&GeometryChanges](UBFBaseDataObject*) { ++GeometryChanges; })
		.Done();
	// Both values are the ones the region already has, so neither setter publishes.
	Region->SetPanelizationDirection(FVector2D(0.0, 1.0));
	Region->SetCalculatedLabelLocation(FVector2D(0.0, 0.0));
	EXPECT_EQ(GeometryChanges, 0);
	Region->SetPanelizationDirection(FVector2D(1.0, 0.0));
	// A difference of 1e-9 is enough to publish: the setter has no tolerance, unlike the
	// comparison of directions when a change is applied. With the new direction this makes two
	// changes.
	Region->SetCalculatedLabelLocation(FVector2D(0.0, 1e-9));
	EXPECT_EQ(GeometryChanges, 2);
	EXPECT_EQ(Region->GetPanelizationDirection(), FVector2D(1.0, 0.0));
}
