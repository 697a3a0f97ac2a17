/*
 * Checks the keys that name a pair of nodes, and how node references are resolved through a
 * project's registered objects. Key comparison, hashing and writing to JSON are tested on bare
 * nodes, while reading needs a project in which the objects were registered beforehand. A GUID
 * found there gives the existing node, and an unknown one leaves a stub that later lookups return.
 * The last test asks the project directly, without a key in between.
 */
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Keys/BFDirectionalNodeConnectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFNodeConnectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFNodeOffset.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
TEST(NodeKeys, OnlyTheUndirectedKeyIgnoresTheOrderOfItsNodes)
{
	UBFNodeData* A = NewObject<UBFNodeData>();
	UBFNodeData* B = NewObject<UBFNodeData>();
	const FBFNodeConnectionKey Forward(A, B);
	const FBFNodeConnectionKey Backward(B, A);
	EXPECT_EQ(Forward, Backward);
	EXPECT_EQ(GetTypeHash(Forward), GetTypeHash(Backward));
	const uint32 HashA = PointerHash(A);
	const uint32 HashB = PointerHash(B);
	// Taking the larger hash first removes the order of the nodes: hashes 5 and 9 give 9 * 23 + 5
	// = 212 either way round. The arithmetic is unsigned and wraps on overflow.
	EXPECT_EQ(GetTypeHash(Forward), std::max(HashA, HashB) * 23u + std::min(HashA, HashB));

	FBFDirectionalNodeConnectionKey Directed;
	Directed.FirstNode = A;
	Directed.SecondNode = B;
	FBFDirectionalNodeConnectionKey Reversed;
	Reversed.FirstNode = B;
	Reversed.SecondNode = A;
	EXPECT_FALSE(Directed == Reversed);
	EXPECT_NE(GetTypeHash(Directed), GetTypeHash(Reversed));

	const FBFNodeOffset Offset;
	EXPECT_EQ(Offset.Node, nullptr);
	EXPECT_EQ(Offset.Offset, FVector2D(0.0, 0.0));
}

TEST(NodeKeys, JsonNamesBothNodesAndAnUnsetOneIsNull)
{
	UBFNodeData* A = NewObject<UBFNodeData>();
	const FBFNodeConnectionKey Key(A, nullptr);
	const std::shared_ptr<FJsonObject> Json = Key.GetJSONObject();
	EXPECT_EQ(Json->GetStringField("FirstNode"), A->GetObjectId().ToString(EGuidFormats::Digits));
	// Tells a field that is present and null from one left out, and guards the dereference on the
	// next line.
	ASSERT_NE(Json->TryGetField("SecondNode"), nullptr);
	EXPECT_TRUE(Json->TryGetField("SecondNode")->IsNull());
}

struct FReadRow
{
	const char* Case;
	// The field's text; none leaves the field out.
	std::optional<std::string> Text;
	enum EExpected
	{
		NoNode,
		TheRegisteredNode,
		ANewStub
	} Expected;
};

TEST(NodeKeys, ReadingFindsRegisteredNodesOrLeavesStubs)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFNodeData* Registered = NewObject<UBFNodeData>(Project);
	Registered->RegisterAsNewObject();
	// Registered under a GUID of its own but not a node, so reading that GUID as a node must give
	// null rather than a stub.
	UBFKeyPlanData* OtherClass = NewObject<UBFKeyPlanData>(Project);
	OtherClass->RegisterAsNewObject();
	const FGuid Unknown = FGuid::NewGuid();

	const FReadRow Rows[] = {
		{"missing", std::nullopt, FReadRow::NoNode},
		{"not a GUID", "not a guid", FReadRow::NoNode},
		{"zero GUID", FGuid().ToString(), FReadRow::NoNode},
		{"registered node", Registered->GetObjectId().ToString(), FReadRow::TheRegisteredNode},
		{"object of another class", OtherClass->GetObjectId().ToString(), FReadRow::NoNode},
		{"unknown GUID", Unknown.ToString(EGuidFormats::DigitsWithHyphens), FReadRow::ANewStub},
	};
	for (const FReadRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Case);
		auto Json = std::make_shared<FJsonObject>();
		if (Row.Text.has_value())
		{
			Json->SetStringField("FirstNode", *Row.Text);
		}
		// The second field is valid in every row, which shows that an unusable first field does
		// not stop the rest of the key from being read.
		Json->SetStringField("SecondNode", Registered->GetObjectId().ToString());
		FBFNodeConnectionKey Key;
		Key.InitFromJSONObject(Json, Project);
		EXPECT_EQ(Key.SecondNode, Registered);
		switch (Row.Expected)
		{
		case FReadRow::NoNode:
			EXPECT_EQ(Key.FirstNode, nullptr);
			break;
		case FReadRow::TheRegisteredNode:
			EXPECT_EQ(Key.FirstNode, Registered);
			break;
		case FReadRow::ANewStub:
			ASSERT_NE(Key.FirstNode, nullptr);
			EXPECT_EQ(Key.FirstNode->GetObjectId(), Unknown);
			// The key's read names no outer, so the stub belongs to the project itself.
			EXPECT_EQ(Key.FirstNode->GetOuter(), Project);
			EXPECT_EQ(Project->FindObjectByGuid(Unknown), Key.FirstNode);
			EXPECT_TRUE(Project->IsStubbedFromJsonLegacy(Unknown));
			break;
		}
	}

	// A second read of the stubbed GUID finds the stub instead of making another.
	auto Again = std::make_shared<FJsonObject>();
	// Relies on the last row of the table having left its stub in the project. SecondNode is left
	// out this time and must stay null.
	Again->SetStringField("FirstNode", Unknown.ToString());
	FBFNodeConnectionKey Key;
	Key.InitFromJSONObject(Again, Project);
	EXPECT_EQ(Key.FirstNode, Project->FindObjectByGuid(Unknown));
	EXPECT_EQ(Key.SecondNode, nullptr);
}

TEST(NodeKeys, AReferenceWithAnOuterMovesTheFoundObjectThere)
{
	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Project);
	UBFNodeData* Node = NewObject<UBFNodeData>(Project);
	Node->RegisterAsNewObject();
	// The node starts under the project; finding it with KeyPlan as outer returns the same object
	// and changes its owner, without marking it as a stub.
	EXPECT_EQ(Project->FindOrStubByGuid<UBFNodeData>(Node->GetObjectId(), KeyPlan), Node);
	EXPECT_EQ(Node->GetOuter(), KeyPlan);
	EXPECT_FALSE(Project->IsStubbedFromJsonLegacy(Node->GetObjectId()));

	const FGuid Unknown = FGuid::NewGuid();
	// For an unknown GUID the given outer owns the new stub from the start.
	UBFNodeData* Stub = Project->FindOrStubByGuid<UBFNodeData>(Unknown, KeyPlan);
	ASSERT_NE(Stub, nullptr);
	EXPECT_EQ(Stub->GetOuter(), KeyPlan);
}
}
