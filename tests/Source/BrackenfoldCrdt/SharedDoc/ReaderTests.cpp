// Reading schema objects from a document whose content a peer wrote: every kind is checked.
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <functional>

namespace
{
	using namespace BFSharedDocTest;
	using namespace BFCrdtCalls;

	class SharedDocReader : public FSharedDocTest
	{
	protected:
		// Fills the root map in one write transaction, as the page would.
		void Stored(const std::function<void(CrdtBranch* Root, FBFCrdtTransaction& Transaction)>& Fill)
		{
			// The transaction ends with this function, so the content is written before the test
			// opens its own read. Fill must not keep the transaction or a pointer that depends on
			// it.
			FBFCrdtTransaction Transaction(true);
			Fill(Root(), Transaction);
		}

		template <typename ObjectType>
		std::shared_ptr<ObjectType> ReadAs(FBFSchemaReadReport& Report)
		{
			const std::shared_ptr<FBFSchemaObject> Object = Read(nullptr, &Report);
			// The type is checked first because static_pointer_cast checks nothing and would hand
			// out a wrong object. ADD_FAILURE is used since ASSERT macros need a function
			// returning void; callers therefore have to test the result for null.
			if (!Object || Object->GetTypeId() != ObjectType::StaticTypeId)
			{
				ADD_FAILURE() << "no " << ObjectType::StaticTypeName << " read";
				return nullptr;
			}
			return std::static_pointer_cast<ObjectType>(Object);
		}
	};

	void PutString(CrdtBranch* Map, FBFCrdtTransaction& Transaction, const char* Key, const char* Text)
	{
		MapInsert(Map, Transaction, Key, crdt_input_string(Text));
	}

	void PutNumber(CrdtBranch* Map, FBFCrdtTransaction& Transaction, const char* Key, double Number)
	{
		// Numbers are stored as floating point, even for fields that are integers in the schema,
		// so the reader has to convert them.
		MapInsert(Map, Transaction, Key, crdt_input_float(Number));
	}

	TEST_F(SharedDocReader, NumbersTruncateTowardZeroAndTypeNamesIgnoreCase)
	{
		const FGuid PerimeterId = FGuid::NewGuid();
		Stored([&](CrdtBranch* Root, FBFCrdtTransaction& Transaction)
			{
				PutString(Root, Transaction, "_type", "site");
				CrdtBranch* Perimeter = PutEmptyMap(Root, Transaction, "perimeter");
				PutString(Perimeter, Transaction, "_type", "POLYLINE");
				// The id's text is a temporary string, so KeepUtf8 supplies the character pointer
				// for the insert.
				PutString(Perimeter, Transaction, "_id", Transaction.KeepUtf8(PerimeterId.ToString()));
				// The two signs together pin the rounding: -2.9 becomes -2, where rounding down
				// would give -3, and 2.9 becomes 2, where rounding to nearest would give 3.
				PutNumber(Perimeter, Transaction, "priority", -2.9);
				PutNumber(Perimeter, Transaction, "pointOrientationIndex", 2.9);
				CrdtBranch* Heading = PutEmptyArray(Perimeter, Transaction, "pointHeading");
				const CrdtInput Components[] = {crdt_input_float(1.0), crdt_input_float(2.0)};
				ArrayInsert(Heading, Transaction, 0, Components, 2);
			});
		FBFSchemaReadReport Report;
		const auto Site = ReadAs<BFSchema::site>(Report);
		ASSERT_TRUE(Site && Site->Perimeter);
		EXPECT_EQ(Site->Perimeter->Id, PerimeterId);
		EXPECT_EQ(Site->Perimeter->Priority, -2);
		EXPECT_EQ(Site->Perimeter->PointOrientationIndex, 2);
		EXPECT_EQ(Site->Perimeter->PointHeading, FVector2D(1.0, 2.0));
	}

	TEST_F(SharedDocReader, ParameterNamesIgnoreCaseAndUnknownKeysAreLeftOut)
	{
		Stored([&](CrdtBranch* Root, FBFCrdtTransaction& Transaction)
			{
				PutString(Root, Transaction, "_type", "productAssembly");
				CrdtBranch* Properties = PutEmptyMap(Root, Transaction, "properties");
				// The first two keys differ in case alone and stand for the same parameter, so two
				// stored entries become one in the object. The third names no parameter and must
				// be reported under its path without stopping the read.
				for (const char* Key : {"panelWidth", "PanelWidth", "noSuchParameter"})
				{
					CrdtBranch* Entry = PutEmptyMap(Properties, Transaction, Key);
					// Every entry gets the same valid type, so the key is the one thing that can
					// make an entry fail.
					PutString(Entry, Transaction, "_type", "properties::numeric");
				}
			});
		FBFSchemaReadReport Report;
		const auto Assembly = ReadAs<BFSchema::productAssembly>(Report);
		ASSERT_TRUE(Assembly);
		EXPECT_EQ(Assembly->Properties.Num(), 1);
		EXPECT_TRUE(Assembly->Properties.Contains(EBFStructuralParameter::PanelWidth));
		EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::UnknownParameter, "properties.noSuchParameter")) << Report.ToString();
	}

	TEST_F(SharedDocReader, WeakReferenceArrayGoesOnAfterAnEmptyTarget)
	{
		const FGuid First = FGuid::NewGuid();
		const FGuid Third = FGuid::NewGuid();
		Stored([&](CrdtBranch* Root, FBFCrdtTransaction& Transaction)
			{
				PutString(Root, Transaction, "_type", "buildingPlacement");
				CrdtBranch* Levels = PutEmptyArray(Root, Transaction, "referenceLevels");
				// The invalid id is written as an empty target between two good ones, so a reader
				// that stopped there would lose the third reference.
				for (const FGuid& Target : {First, FGuid(), Third})
				{
					// Inserting at the current length appends, which keeps the stored order equal
					// to the order of the list.
					CrdtBranch* Reference = InsertEmptyMap(Levels, Transaction, crdt_array_len(Levels));
					PutString(Reference, Transaction, "_weakType", "level");
					PutString(Reference, Transaction, "_weakTarget", Target.IsValid() ? Transaction.KeepUtf8(Target.ToString()) : "");
				}
				CrdtBranch* Design = PutEmptyMap(Root, Transaction, "buildingDesign");
				PutString(Design, Transaction, "_weakType", "building");
				PutString(Design, Transaction, "_weakTarget", "");
			});
		FBFSchemaReadReport Report;
		const auto Placement = ReadAs<BFSchema::buildingPlacement>(Report);
		ASSERT_TRUE(Placement);
		// The empty entry keeps its place: had it been dropped, the third reference would move to
		// index 1. The size is asserted before the elements are indexed.
		ASSERT_EQ(Placement->ReferenceLevels.size(), 3u);
		EXPECT_EQ(Placement->ReferenceLevels[0], FBFSchemaWeakRef(First, "level"));
		EXPECT_FALSE(Placement->ReferenceLevels[1].IsSet());
		EXPECT_EQ(Placement->ReferenceLevels[2], FBFSchemaWeakRef(Third, "level"));
		EXPECT_FALSE(Placement->BuildingDesign.IsSet()) << "an empty target leaves the reference unset";
	}

	struct FMalformedCase
	{
		const char* Name;
		std::function<void(CrdtBranch* Root, FBFCrdtTransaction& Transaction)> Fill;
		EBFSchemaReadIssue Issue;
		// Where the problem is reported, counted from the root: map keys are joined by dots and
		// array elements are given in brackets, as in "designOptions[0].canvas".
		const char* Path;
	};

	class SharedDocMalformed : public SharedDocReader, public testing::WithParamInterface<FMalformedCase>
	{
	};

	// Each case adds one misfit to a root that is already typed as a project. Containers on the
	// way to it get a proper type where the misfit lies deeper; otherwise the reader would report
	// the outer map and never reach the intended value.
	const FMalformedCase MalformedCases[] = {
		{"MapWithoutType", [](CrdtBranch* Root, FBFCrdtTransaction& T) { PutEmptyMap(Root, T, "appState"); }, EBFSchemaReadIssue::MissingType, "appState"},
		{"UnknownType",
			[](CrdtBranch* Root, FBFCrdtTransaction& T) { PutString(PutEmptyMap(Root, T, "site"), T, "_type", "noSuchType"); },
			EBFSchemaReadIssue::UnknownType, "site"},
		{"NumberForAMap", [](CrdtBranch* Root, FBFCrdtTransaction& T) { PutNumber(Root, T, "appState", 3.0); }, EBFSchemaReadIssue::WrongKind, "appState"},
		{"StringForAnArray", [](CrdtBranch* Root, FBFCrdtTransaction& T) { PutString(Root, T, "designOptions", "x"); },
			EBFSchemaReadIssue::WrongKind, "designOptions"},
		{"NumberInAnObjectMap", [](CrdtBranch* Root, FBFCrdtTransaction& T) { PutNumber(PutEmptyMap(Root, T, "buildingDesigns"), T, "k", 5.0); },
			EBFSchemaReadIssue::WrongKind, "buildingDesigns.k"},
		{"StringForANumber", [](CrdtBranch* Root, FBFCrdtTransaction& T) { PutString(Root, T, "_lastSaveTimestamp", "yesterday"); },
			EBFSchemaReadIssue::WrongKind, "_lastSaveTimestamp"},
		{"NumberForAString", [](CrdtBranch* Root, FBFCrdtTransaction& T) { PutNumber(Root, T, "_version", 1.0); },
			EBFSchemaReadIssue::WrongKind, "_version"},
		{"ShortVector",
			[](CrdtBranch* Root, FBFCrdtTransaction& T)
			{
				CrdtBranch* Site = PutEmptyMap(Root, T, "site");
				PutString(Site, T, "_type", "site");
				CrdtBranch* Perimeter = PutEmptyMap(Site, T, "perimeter");
				PutString(Perimeter, T, "_type", "polyline");
				// A two-dimensional vector needs two components. With one, the kind is right but
				// the length is not, which is why this case expects WrongLength and not WrongKind.
				const CrdtInput One = crdt_input_float(1.0);
				ArrayInsert(PutEmptyArray(Perimeter, T, "pointHeading"), T, 0, &One, 1);
			},
			EBFSchemaReadIssue::WrongLength, "site.perimeter.pointHeading"},
		{"WeakReferenceOfAnotherKind",
			[](CrdtBranch* Root, FBFCrdtTransaction& T)
			{
				CrdtBranch* Option = InsertEmptyMap(PutEmptyArray(Root, T, "designOptions"), T, 0);
				PutString(Option, T, "_type", "designOption");
				CrdtBranch* Canvas = PutEmptyMap(Option, T, "canvas");
				PutString(Canvas, T, "_type", "designCanvas");
				// The placement is stored under an id-like key, and that key appears unchanged in
				// the expected path.
				CrdtBranch* Placement = PutEmptyMap(PutEmptyMap(Canvas, T, "canvasItems"), T, "00000000000000000000000000000001");
				PutString(Placement, T, "_type", "buildingPlacement");
				// The reference's map is well formed but its target is a number, so the report
				// names the "_weakTarget" key itself and not the reference.
				PutNumber(PutEmptyMap(Placement, T, "buildingDesign"), T, "_weakTarget", 7.0);
			},
			EBFSchemaReadIssue::WrongKind, "designOptions[0].canvas.canvasItems.00000000000000000000000000000001.buildingDesign._weakTarget"},
	};

	TEST_P(SharedDocMalformed, KeepsTheDefaultsAndReportsWhatDidNotFit)
	{
		Stored([&](CrdtBranch* Root, FBFCrdtTransaction& Transaction)
			{
				// The type has to be on the root in every case, as ReadAs accepts nothing but a
				// project here.
				PutString(Root, Transaction, "_type", "project");
				GetParam().Fill(Root, Transaction);
			});
		FBFSchemaReadReport Report;
		const auto Project = ReadAs<BFSchema::project>(Report);
		ASSERT_TRUE(Project);
		EXPECT_TRUE(Report.Contains(GetParam().Issue, GetParam().Path)) << Report.ToString();
		// A newly created project supplies the expected values, so the test does not repeat them.
		// The checks matter most for the text in "_lastSaveTimestamp" and the number in
		// "_version": both misfits must leave the field as the constructor set it.
		const auto Defaults = BFSchema::project::Create();
		EXPECT_EQ(Project->Version, Defaults->Version);
		EXPECT_EQ(Project->LastSaveTimestamp, Defaults->LastSaveTimestamp);
		// Two cases report this path, the map without a type and the number in place of a map; in
		// both the constructor's object has to survive.
		if (std::string(GetParam().Path) == "appState")
		{
			EXPECT_TRUE(Project->AppState) << "a malformed application state keeps the constructor's";
		}
	}

	INSTANTIATE_TEST_SUITE_P(Document, SharedDocMalformed, testing::ValuesIn(MalformedCases),
		[](const testing::TestParamInfo<FMalformedCase>& Info) { return std::string(Info.param.Name); });

	// The page writes plain values where maps belong: they are values of another kind, read as such.
	TEST_F(SharedDocReader, PlainValuesFromThePageAreWrongKinds)
	{
		Stored([&](CrdtBranch* Root, FBFCrdtTransaction& Transaction) { PutString(Root, Transaction, "_type", "project"); });
		// The value even carries the right "_type", but it is stored as one plain value and not as
		// a shared map, so it still has to count as the wrong kind.
		Page->set(DocumentId, "appState", wefta::Any::map({{wefta::SharedString("_type"), wefta::Any::string("appState")}}));
		Page->set(DocumentId, "designOptions", wefta::Any::array({wefta::Any::number(1.0)}));
		ASSERT_TRUE(PumpUntil([&]
			{
				FBFCrdtTransaction Transaction(false);
				// "designOptions" is the later of the page's two edits, and edits of one peer
				// apply in order, so "appState" has arrived as well once it is there. The read
				// transaction ends with each check, which leaves the document free for the next
				// pump to apply updates.
				return MapGet(Root(), Transaction.Get(), "designOptions") != nullptr;
			}));
		FBFSchemaReadReport Report;
		const auto Project = ReadAs<BFSchema::project>(Report);
		ASSERT_TRUE(Project);
		EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongKind, "appState")) << Report.ToString();
		EXPECT_TRUE(Report.Contains(EBFSchemaReadIssue::WrongKind, "designOptions")) << Report.ToString();
		EXPECT_TRUE(Project->AppState);
		EXPECT_TRUE(Project->DesignOptions.empty());
	}
}
