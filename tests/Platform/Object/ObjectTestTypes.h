// A small reflected hierarchy shared by the object tests: shapes with references of every kind,
// an interface, an enum, a struct holding a reference, and an owner with a default subobject.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/String/Text.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Object/Interface.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <string>
#include <vector>

enum class ETestColor : uint8
{
	Red = 0,
	Green = 1,
	Blue = 2,
	Count = 3,
	Max = 2,
};
DECLARE_ENUM(ETestColor)

class UTestShape;

struct FTestAnchor
{
	DECLARE_STRUCT(FTestAnchor)

	double X = 0.0;
	double Y = 0.0;
	TObjectPtr<UTestShape> Target;

	bool operator==(const FTestAnchor&) const = default;
};

class UTestDrawable : public UInterface
{
	DECLARE_CLASS(UTestDrawable, UInterface)
};

class ITestDrawable
{
	DECLARE_INTERFACE(ITestDrawable, UTestDrawable)

	virtual std::string Draw() const = 0;
};

class UTestShape : public UObject
{
	DECLARE_CLASS(UTestShape, UObject)

	float Area = 0.0f;
	std::string Label;
	bool bIsVisible = true;
	ETestColor Color = ETestColor::Red;
	TObjectPtr<UTestShape> Parent;
	std::vector<TObjectPtr<UTestShape>> Children;
	TWeakObjectPtr<UTestShape> Watched;
	TSet<UTestShape*> Linked;
	TMap<FName, TObjectPtr<UTestShape>> Named;
	TMap<UTestShape*, int32> Scores;
	FTestAnchor Anchor;
	TSubclassOf<UTestShape> PreferredClass;
	int32 CachedValue = 0;

	float GetArea() const { return Area; }
	void SetArea(float NewArea) { Area = NewArea; }
	int32 AddNumbers(int32 A, int32 B) { return A + B; }
	std::string Describe(const std::string& Prefix, int32 Count) const { return Prefix + ":" + std::to_string(Count); }
	void FillChildren(std::vector<TObjectPtr<UTestShape>>& OutChildren) const { OutChildren = Children; }
	static bool IsTestingBuild() { return false; }
};

class UTestSquare : public UTestShape, public ITestDrawable
{
	DECLARE_CLASS(UTestSquare, UTestShape)

	double Side = 1.0;
	TScriptInterface<ITestDrawable> Buddy;

	double GetSide() const { return Side; }
	std::string Draw() const override { return "square " + std::to_string(static_cast<int>(Side)); }
};

// Owns a subobject made in its constructor.
class UTestOwner : public UObject
{
	DECLARE_CLASS(UTestOwner, UObject)

	UTestOwner();

	TObjectPtr<UTestShape> Part;
	TObjectPtr<UTestShape> Elsewhere;
};

// Named with a number: its generated names share their plain name with UTestShape's.
class UTestShape_2 : public UObject
{
	DECLARE_CLASS(UTestShape_2, UObject)
};

// Counts its destruction steps and can hold back its final destruction.
class UTestLifetime : public UObject
{
	DECLARE_CLASS(UTestLifetime, UObject)

	static int32 NumBeginDestroy;
	static int32 NumFinishDestroy;
	static int32 NumDestructed;

	~UTestLifetime() override { ++NumDestructed; }

	bool bReadyToFinish = true;
	TObjectPtr<UObject> Other;

	void BeginDestroy() override
	{
		++NumBeginDestroy;
		UObject::BeginDestroy();
	}
	bool IsReadyForFinishDestroy() override { return bReadyToFinish; }
	void FinishDestroy() override
	{
		++NumFinishDestroy;
		UObject::FinishDestroy();
	}
};

// Reports a reference its reflected members do not hold.
class UTestCustomReferencer : public UObject
{
	DECLARE_CLASS(UTestCustomReferencer, UObject)

	UObject* Hidden = nullptr;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

// A record for the JSON converter: scalars, nested structs, containers, enums and references.
struct FTestRecord
{
	DECLARE_STRUCT(FTestRecord)

	int32 Count = 0;
	float Ratio = 0.0f;
	bool bEnabled = false;
	std::string Title;
	FName Tag;
	FText Caption;
	ETestColor Color = ETestColor::Red;
	int64 BigNumber = 0;
	FGuid ID;
	FVector Position;
	FTransform Transform;
	std::vector<FTestAnchor> Anchors;
	std::vector<ETestColor> Palette;
	TSet<int32> Numbers;
	TMap<ETestColor, float> Weights;
	TMap<std::string, FVector2D> Points;
	TObjectPtr<UTestShape> Shape;
	std::vector<TObjectPtr<UTestShape>> Shapes;
	FLinearColor Tint;
};
