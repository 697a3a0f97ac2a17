// Every schema type through its JSON form and back, with every field set away from its default, and
// every array kind of the JSON archives both ways.
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/BrackenfoldCrdt/BFSchemaFillingArchive.h"
#include "tests/Source/BrackenfoldCrdt/BFSchemaTestUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace BFSchema;
using namespace BFSchemaTest;

// Checks that nothing is lost between objects or arrays and their JSON text. The first test takes
// each entry of the type table, creates an object, lets the filling archive change it through
// VisitFields, writes it as text, reads that text into a second object and writes it again. The
// second test leaves the schema types out and drives the JSON writer and reader directly, with the
// same names on both sides so that each array finds its own member. Both demand a clean read
// report as well as equal content.
TEST(BFSchemaRoundTrip, EveryTypeComesBackFromItsJsonWithEveryFieldItWrites)
{
	for (const FBFSchemaTypeInfo& Type : GetSchemaTypeTable())
	{
		SCOPED_TRACE(std::string(Type.TypeName));
		const std::shared_ptr<FBFSchemaObject> Object = Type.Create();
		// Taken before filling, because the archive changes this same object in place.
		const std::string Defaults = ToText(Object);
		FFillingArchive Filling;
		Object->VisitFields(Filling);
		const std::string Text = ToText(Object);
		// Had the filling changed nothing, the comparison at the end would pass on defaults alone.
		EXPECT_NE(Text, Defaults);

		FBFSchemaReadReport Report;
		const std::shared_ptr<FBFSchemaObject> Read = ReadObjectFromJson(ParseObject(Text), &Report);
		// The checks below dereference the result, so a failed read ends the whole test here, with
		// the later types unvisited.
		ASSERT_NE(Read, nullptr);
		EXPECT_TRUE(Report.IsClean()) << Report.ToString();
		EXPECT_EQ(Read->GetTypeId(), Type.TypeId);
		EXPECT_EQ(Read->GetId(), Object->GetId());
		// Comparing the two texts covers every field that gets written, with no comparison code
		// for each type.
		EXPECT_EQ(ToText(Read), Text);
	}
}

// No schema type holds integer or quaternion arrays, and only some hold the other kinds; each kind
// is written here by the JSON writer, checked in its stored shape, and read back.
TEST(BFSchemaRoundTrip, EveryArrayKindBothWays)
{
	// 2147483647 is the largest int32, so the text must keep all ten digits.
	std::vector<int32> Ints = {3, -7, 2147483647};
	// These values are exact in binary, so plain equality holds after the round trip; 3.0f is
	// written as 3.
	std::vector<float> Floats = {0.5f, -1.25f, 3.0f};
	std::vector<bool> Bools = {true, false, true};
	std::vector<FVector2D> Points = {FVector2D(1.5, -2), FVector2D(0, 4.25)};
	std::vector<FVector> Vectors = {FVector(1, 2, 3.5), FVector(-0.5, 0, 8)};
	std::vector<FQuat> Rotations = {FQuat(0, 0, 0, 1), FQuat(0.5, -0.5, 0.5, -0.5)};
	std::vector<FGuid> Ids = {Guid("0123456789ABCDEFFEDCBA9876543210"), FGuid()};

	FBFJsonSchemaWriter Writer;
	Writer.VisitIntArray("ints", Ints);
	Writer.VisitFloatArray("floats", Floats);
	Writer.VisitBoolArray("bools", Bools);
	Writer.VisitVector2DArray("points", Points);
	Writer.VisitVectorArray("vectors", Vectors);
	Writer.VisitQuatArray("rotations", Rotations);
	Writer.VisitGuidArray("ids", Ids);
	const std::string Text = ToText(Writer.GetJsonObject());
	// Members appear in the order of the Visit calls, vectors become inner arrays, and a
	// quaternion is stored as X, Y, Z, W.
	EXPECT_EQ(Text,
		R"({"ints":[3,-7,2147483647],"floats":[0.5,-1.25,3],"bools":[true,false,true],"points":[[1.5,-2],[0,4.25]],)"
		R"("vectors":[[1,2,3.5],[-0.5,0,8]],"rotations":[[0,0,0,1],[0.5,-0.5,0.5,-0.5]],)"
		R"("ids":["0123456789ABCDEFFEDCBA9876543210","00000000000000000000000000000000"]})");

	FBFSchemaReadReport Report;
	FBFJsonSchemaReader Reader(ParseObject(Text), &Report);
	std::vector<int32> ReadInts;
	std::vector<float> ReadFloats;
	std::vector<bool> ReadBools;
	std::vector<FVector2D> ReadPoints;
	std::vector<FVector> ReadVectors;
	std::vector<FQuat> ReadRotations;
	std::vector<FGuid> ReadIds;
	Reader.VisitIntArray("ints", ReadInts);
	Reader.VisitFloatArray("floats", ReadFloats);
	Reader.VisitBoolArray("bools", ReadBools);
	Reader.VisitVector2DArray("points", ReadPoints);
	Reader.VisitVectorArray("vectors", ReadVectors);
	Reader.VisitQuatArray("rotations", ReadRotations);
	Reader.VisitGuidArray("ids", ReadIds);
	EXPECT_TRUE(Report.IsClean()) << Report.ToString();
	EXPECT_EQ(ReadInts, Ints);
	EXPECT_EQ(ReadFloats, Floats);
	EXPECT_EQ(ReadBools, Bools);
	EXPECT_EQ(ReadPoints, Points);
	EXPECT_EQ(ReadVectors, Vectors);
	// Both vectors are indexed below, so their sizes must agree first. Each component is compared
	// with its sign, although a quaternion and its negation describe the same rotation.
	ASSERT_EQ(ReadRotations.size(), Rotations.size());
	for (std::size_t Index = 0; Index < Rotations.size(); ++Index)
	{
		EXPECT_EQ(ReadRotations[Index].X, Rotations[Index].X);
		EXPECT_EQ(ReadRotations[Index].Y, Rotations[Index].Y);
		EXPECT_EQ(ReadRotations[Index].Z, Rotations[Index].Z);
		EXPECT_EQ(ReadRotations[Index].W, Rotations[Index].W);
	}
	EXPECT_EQ(ReadIds, Ids);
}
