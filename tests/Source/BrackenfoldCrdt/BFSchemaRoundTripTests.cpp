// Every schema type through its JSON form and back, with every field set away from its default, and
// every array kind of the JSON archives both ways.
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFJsonSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"
#include "tests/Source/BrackenfoldCrdt/BFSchemaTestUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace BFSchema;
using namespace BFSchemaTest;

namespace
{
	// An archive that sets every field it visits to a value of its own, different for each field, and
	// fills the nested objects it finds. Object maps get one new entry of a type they take, variant
	// parts one object of their type, down to a small depth. Enumeration fields keep their first value
	// (the texts it hands them name no value). Values are exact in single precision, so that the
	// narrowing of vectors and floats in the JSON form changes nothing.
	class FFillingArchive final : public FBFSchemaArchive
	{
	public:
		explicit FFillingArchive(int32 InDepth = 0) : Depth(InDepth) {}

		void VisitWeakReferenceArray(std::string_view, std::vector<FBFSchemaWeakRef>& Value) override
		{
			Value = {NextWeakReference(), NextWeakReference()};
		}
		void VisitWeakReference(std::string_view, FBFSchemaWeakRef& Value) override { Value = NextWeakReference(); }
		void VisitObjectMap(std::string_view, FBFSchemaObjectMap& Value) override
		{
			FillEntries(Value);
			if (Depth < MaxDepth)
			{
				for (const FBFSchemaTypeInfo& Type : GetSchemaTypeTable())
				{
					if (Value.Add(Filled(Type.Create())))
					{
						break;
					}
				}
			}
		}
		void VisitParameterMap(std::string_view, FBFSchemaParameterMap& Value) override
		{
			for (auto& Pair : Value)
			{
				Fill(Pair.Value);
			}
			Value.Add(EBFStructuralParameter::PanelWidth, Filled(properties::numeric::Create()));
			Value.Add(EBFStructuralParameter::IsNotched, Filled(properties::bool_::Create()));
		}
		void VisitQuatArray(std::string_view, std::vector<FQuat>& Value) override { Value = {NextQuat(), NextQuat()}; }
		void VisitVectorArray(std::string_view, std::vector<FVector>& Value) override { Value = {NextVector(), NextVector()}; }
		void VisitVector2DArray(std::string_view, std::vector<FVector2D>& Value) override
		{
			Value = {NextVector2D(), NextVector2D()};
		}
		void VisitGuidArray(std::string_view, std::vector<FGuid>& Value) override { Value = {NextGuid(), NextGuid()}; }
		void VisitStringArray(std::string_view, std::vector<std::string>& Value) override { Value = {NextString(), NextString()}; }
		void VisitBoolArray(std::string_view, std::vector<bool>& Value) override { Value = {true, false, true}; }
		void VisitFloatArray(std::string_view, std::vector<float>& Value) override { Value = {NextFloat(), NextFloat()}; }
		void VisitIntArray(std::string_view, std::vector<int32>& Value) override { Value = {NextInt(), -NextInt()}; }
		void VisitQuat(std::string_view, FQuat& Value) override { Value = NextQuat(); }
		void VisitVector(std::string_view, FVector& Value) override { Value = NextVector(); }
		void VisitVector2D(std::string_view, FVector2D& Value) override { Value = NextVector2D(); }
		void VisitGuid(std::string_view, FGuid& Value) override { Value = NextGuid(); }
		void VisitString(std::string_view, std::string& Value) override { Value = NextString(); }
		void VisitBool(std::string_view, bool& Value) override { Value = !Value; }
		void VisitFloat(std::string_view, float& Value) override { Value = NextFloat(); }
		void VisitInt(std::string_view, int32& Value) override { Value = -NextInt(); }
		void VisitObject(std::string_view, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType, bool,
			std::string_view TypeName) override
		{
			// One alternative of a variant is enough; the first one met is taken.
			if (!Value && bExplicitType && !bVariantFilled && Depth < MaxDepth)
			{
				Value = CreateObjectByTypeName(TypeName);
				bVariantFilled = true;
			}
			Fill(Value);
		}
		void VisitObjectArray(std::string_view, FBFSchemaObjectArray& Value, bool bFilterType, std::string_view TypeName) override
		{
			for (std::shared_ptr<FBFSchemaObject>& Element : Value)
			{
				Fill(Element);
			}
			if (bFilterType && Depth < MaxDepth)
			{
				Value.push_back(Filled(CreateObjectByTypeName(TypeName)));
			}
		}
		void VisitTypedObjectMap(std::string_view, FBFSchemaObjectMap& Value, std::string_view TypeName) override
		{
			FillEntries(Value);
			if (Depth < MaxDepth)
			{
				Value.Add(Filled(CreateObjectByTypeName(TypeName)));
			}
		}
		bool IsWriting() const override { return false; }
		bool IsReading() const override { return true; }
		bool HasField(std::string_view) const override { return true; }

	private:
		static constexpr int32 MaxDepth = 2;

		template <typename ObjectType>
		std::shared_ptr<ObjectType> Filled(std::shared_ptr<ObjectType> Object)
		{
			Fill(Object);
			return Object;
		}
		template <typename ObjectType>
		void Fill(const std::shared_ptr<ObjectType>& Object)
		{
			if (Object)
			{
				FFillingArchive Inner(Depth + 1);
				Inner.Counter = Counter + 1000;
				Object->VisitFields(Inner);
				Counter = Inner.Counter;
			}
		}
		void FillEntries(FBFSchemaObjectMap& Map)
		{
			Map.ForEach([this](const FGuid&, const std::shared_ptr<FBFSchemaObject>& Object) { Fill(Object); });
		}

		int32 NextInt() { return ++Counter; }
		float NextFloat() { return static_cast<float>(++Counter) + 0.5f; }
		std::string NextString() { return "text " + std::to_string(++Counter); }
		FGuid NextGuid() { return FGuid(0xC0FFEE, 1, 2, static_cast<uint32>(++Counter)); }
		FVector2D NextVector2D() { return FVector2D(NextFloat(), -NextFloat()); }
		FVector NextVector() { return FVector(NextFloat(), -NextFloat(), NextFloat()); }
		FQuat NextQuat() { return FQuat(0.5, -0.5, 0.5, static_cast<double>(NextFloat())); }
		FBFSchemaWeakRef NextWeakReference() { return FBFSchemaWeakRef(NextGuid(), "node"); }

		int32 Depth = 0;
		int32 Counter = 0;
		bool bVariantFilled = false;
	};
}

TEST(BFSchemaRoundTrip, EveryTypeComesBackFromItsJsonWithEveryFieldItWrites)
{
	for (const FBFSchemaTypeInfo& Type : GetSchemaTypeTable())
	{
		SCOPED_TRACE(std::string(Type.TypeName));
		const std::shared_ptr<FBFSchemaObject> Object = Type.Create();
		const std::string Defaults = ToText(Object);
		FFillingArchive Filling;
		Object->VisitFields(Filling);
		const std::string Text = ToText(Object);
		EXPECT_NE(Text, Defaults);

		FBFSchemaReadReport Report;
		const std::shared_ptr<FBFSchemaObject> Read = ReadObjectFromJson(ParseObject(Text), &Report);
		ASSERT_NE(Read, nullptr);
		EXPECT_TRUE(Report.IsClean()) << Report.ToString();
		EXPECT_EQ(Read->GetTypeId(), Type.TypeId);
		EXPECT_EQ(Read->GetId(), Object->GetId());
		EXPECT_EQ(ToText(Read), Text);
	}
}

// No schema type holds integer or quaternion arrays, and only some hold the other kinds; each kind
// is written here by the JSON writer, checked in its stored shape, and read back.
TEST(BFSchemaRoundTrip, EveryArrayKindBothWays)
{
	std::vector<int32> Ints = {3, -7, 2147483647};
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
