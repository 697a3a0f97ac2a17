// Document maps as JSON and back, the snapshot's lookup and the transform conversion.
#include "tests/Source/BrackenfoldCrdt/BFSchemaTestUtils.h"
#include "tests/Source/BrackenfoldCrdt/SharedDoc/SharedDocTest.h"

#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtJson.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFSchemaSnapshot.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

namespace
{
	using namespace BFSharedDocTest;

	// Checks the conversions around the shared document: JSON into a document map and back, lookup
	// by id in a snapshot, and schema transforms to and from FTransform. Only the JSON test needs
	// the document, so it alone uses this fixture. It writes in one transaction and reads in a
	// second.
	class SharedDocConversion : public FSharedDocTest
	{
	};

	TEST_F(SharedDocConversion, JsonGoesInAndComesBackWithIntegersAsFloats)
	{
		// Covers null, nested lists and maps, and characters of two to four UTF-8 bytes, so a
		// length counted in characters would cut the text short.
		const std::string Text = R"({"name":"Ébauche – 草稿 🏗","count":3,"flag":true,"none":null,"list":[1,"two",{"deep":[2.5]}],"nested":{"a":{"b":"c"}}})";
		{
			FBFCrdtTransaction Transaction(true);
			CrdtBranch* Target = BFCrdtCalls::PutEmptyMap(Root(), Transaction, "converted");
			BFCrdtJson::FillMapFromJsonObject(*BFSchemaTest::ParseObject(Text), Target, Transaction);
			// Inserted by a direct library call so that the entry carries the integer tag; reading
			// it back must give the JSON number 7.0.
			const CrdtInput Integer{CRDT_TAG_INT, 1, {.integer = 7}, nullptr};
			crdt_map_insert(Target, Transaction.Get(), "integer", &Integer);
		}
		FBFCrdtTransaction Transaction(false);
		const std::shared_ptr<FJsonObject> Json = BFCrdtJson::MapToJsonObject(NestedMap("converted"), Transaction);
		const std::shared_ptr<FJsonObject> Expected = BFSchemaTest::ParseObject(Text);
		// The direct entry is not part of the text, so it is added to the expected object by hand.
		Expected->SetNumberField("integer", 7.0);
		EXPECT_TRUE(FJsonValue::CompareEqual(FJsonValueObject(Json), FJsonValueObject(Expected))) << BFSchemaTest::ToText(Json);
		EXPECT_EQ(Json->GetField("integer", EJson::Number)->AsNumber(), 7.0);
	}

	TEST(SharedDocSnapshot, FindObjectByIdFallsBackToTheRoot)
	{
		const auto Project = BFSchema::project::Create();
		const auto Building = BFSchema::building::Create();
		// Only the building is passed in the list, so finding the project depends on the root
		// being checked too.
		const FBFSchemaSnapshot Snapshot(Project, {Building});
		EXPECT_EQ(Snapshot.FindObjectById(Project->Id), Project) << "the root, though the index lacks it";
		EXPECT_EQ(Snapshot.FindObjectById(Building->Id), Building);
		EXPECT_EQ(Snapshot.FindObjectById(FGuid::NewGuid()), nullptr);
	}

	TEST(SharedDocTransform, ConvertsWithoutNormalisingOrDefaulting)
	{
		const auto Filled = BFSchema::transform::Create();
		// Sets the scale to one, since a new transform starts at zero.
		BFSchema::transform::FromTransform(Filled, FTransform(FQuat(0.0, 0.0, 0.0, 1.0), FVector(0.0, 0.0, 0.0), FVector(1.0, 1.0, 1.0)));
		const FTransform Identity = BFSchema::transform::ToTransform(Filled);
		EXPECT_EQ(Identity.GetRotation(), FQuat(0.0, 0.0, 0.0, 1.0));
		EXPECT_EQ(Identity.GetTranslation(), FVector(0.0, 0.0, 0.0));
		EXPECT_EQ(Identity.GetScale3D(), FVector(1.0, 1.0, 1.0));
		// A zero scale must come through as zero and not be replaced by one.
		EXPECT_EQ(BFSchema::transform::ToTransform(BFSchema::transform::Create()).GetScale3D(), FVector(0.0, 0.0, 0.0));
	}
}
