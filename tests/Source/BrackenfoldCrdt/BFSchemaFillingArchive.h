// For the schema tests: an archive that fills every field of a schema object with a value of its
// own, nested objects included, so that a round trip shows every field it loses.
#pragma once

#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaArchive.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace BFSchemaTest
{
	using namespace BFSchema;

	// An archive that sets every field it visits to a value of its own, different for each field, and
	// fills the nested objects it finds. Object maps get one new entry of a type they take, variant
	// parts one object of their type, down to a small depth. Enumeration fields keep their first value
	// (the texts it hands them name no value). Values are exact in single precision, so that the
	// narrowing of vectors and floats in the JSON form changes nothing.
	class FFillingArchive final : public FBFSchemaArchive
	{
	public:
		explicit FFillingArchive(int32 InDepth = 0)
			: Depth(InDepth)
		{
		}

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
		void VisitVector2DArray(std::string_view, std::vector<FVector2D>& Value) override { Value = {NextVector2D(), NextVector2D()}; }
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
		void VisitObject(
			std::string_view, std::shared_ptr<FBFSchemaObject>& Value, bool bExplicitType, bool, std::string_view TypeName) override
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

		template <typename ObjectType> std::shared_ptr<ObjectType> Filled(std::shared_ptr<ObjectType> Object)
		{
			Fill(Object);
			return Object;
		}
		template <typename ObjectType> void Fill(const std::shared_ptr<ObjectType>& Object)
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
