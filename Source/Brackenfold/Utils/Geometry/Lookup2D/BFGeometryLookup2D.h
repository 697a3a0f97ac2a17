// FBFGeometryLookup2D: which stored values lie at a 2D point, lying at a point meaning within 1 world
// unit of it. Values are pointer-sized and compared by identity. A caller names the capabilities it
// needs; Create picks a strategy that offers them all. One strategy exists: a hash grid of unit
// cells. A lookup has no lock: one thread creates, fills, queries and destroys it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

enum class EBFGeometryLookup2DFeatures : uint8
{
	None = 0,
	Bit1 = 1,
	Bit2 = 2,
	// What every caller requires.
	Required = 3,
};

template <typename ValueType>
class FBFGeometryLookup2D
{
public:
	virtual ~FBFGeometryLookup2D() = default;
	// Removes every item and releases the memory of both containers.
	virtual void Reset() = 0;
	// The values within distance 1 of Point (inclusive), by cell column, then cell row, then
	// insertion order; a value stored under two near points comes twice.
	[[nodiscard]] virtual std::vector<ValueType> Query(const FVector2D& Point) const = 0;
	virtual void Add(const FVector2D& Point, ValueType Value) = 0;
	virtual void Reserve(int32 Count) = 0;
	// Every value passed to Add, in call order.
	[[nodiscard]] virtual const std::vector<ValueType>& GetValues() const = 0;

	// Stops the program when no strategy offers every required bit.
	[[nodiscard]] static std::unique_ptr<FBFGeometryLookup2D> Create(EBFGeometryLookup2DFeatures Required);
};

class FBFGeometryLookup2DItem
{
public:
	virtual ~FBFGeometryLookup2DItem() = default;
	[[nodiscard]] virtual bool IsNear(const FVector2D& Point) const = 0;
};

template <typename ValueType>
class FBFGeometryLookup2DPointItem : public FBFGeometryLookup2DItem
{
public:
	FBFGeometryLookup2DPointItem(ValueType InValue, const FVector2D& InPoint)
		: Value(InValue)
		, Point(InPoint)
	{
	}

	// A squared distance of exactly 1.0 counts as near.
	[[nodiscard]] bool IsNear(const FVector2D& Other) const override
	{
		const double DX = Point.X - Other.X;
		const double DY = Point.Y - Other.Y;
		return DX * DX + DY * DY <= 1.0;
	}

	ValueType Value;
	FVector2D Point;
};

template <typename ValueType>
class FBFGeometryLookup2DGridStrategy : public FBFGeometryLookup2D<ValueType>
{
public:
	static constexpr uint8 SupportedFeatures = static_cast<uint8>(EBFGeometryLookup2DFeatures::Required);

	void Reset() override
	{
		std::unordered_map<FCellKey, std::vector<FItem>, FCellKeyHash>().swap(Cells);
		std::vector<ValueType>().swap(Values);
	}

	[[nodiscard]] std::vector<ValueType> Query(const FVector2D& Point) const override
	{
		std::vector<ValueType> Result;
		if (Cells.empty())
		{
			return Result;
		}
		const FCellKey Centre = CellOf(Point);
		std::vector<FItem> Candidates;
		for (int64 X = int64(Centre.X) - 1; X <= int64(Centre.X) + 1; ++X)
		{
			for (int64 Y = int64(Centre.Y) - 1; Y <= int64(Centre.Y) + 1; ++Y)
			{
				const auto Found = Cells.find(FCellKey{static_cast<int32>(X), static_cast<int32>(Y)});
				if (Found != Cells.end())
				{
					Candidates.insert(Candidates.end(), Found->second.begin(), Found->second.end());
				}
			}
		}
		for (const FItem& Item : Candidates)
		{
			if (Item.IsNear(Point))
			{
				Result.push_back(Item.Value);
			}
		}
		return Result;
	}

	void Add(const FVector2D& Point, ValueType Value) override
	{
		Cells[CellOf(Point)].emplace_back(Value, Point);
		Values.push_back(Value);
	}

	void Reserve(int32 Count) override
	{
		if (Count > 0)
		{
			Values.reserve(static_cast<size_t>(Count));
			Cells.reserve(static_cast<size_t>(Count));
		}
	}

	[[nodiscard]] const std::vector<ValueType>& GetValues() const override { return Values; }

	// The bucket of the point's cell: the CRC-32 (initial value 0) of the cell's two int32.
	[[nodiscard]] static uint32 GetBucketKey(const FVector2D& Point) { return FCellKeyHash::Of(CellOf(Point)); }

private:
	using FItem = FBFGeometryLookup2DPointItem<ValueType>;

	struct FCellKey
	{
		int32 X = 0;
		int32 Y = 0;
		bool operator==(const FCellKey&) const = default;
	};

	struct FCellKeyHash
	{
		static uint32 Of(const FCellKey& Key)
		{
			const int32 Bytes[2] = {Key.X, Key.Y};
			return FCrc::MemCrc32(Bytes, sizeof(Bytes));
		}
		size_t operator()(const FCellKey& Key) const { return Of(Key); }
	};

	// Floored, so that -0.5 falls into cell -1; coordinates beyond 32 bits saturate.
	[[nodiscard]] static FCellKey CellOf(const FVector2D& Point)
	{
		return FCellKey{FMath::FloorToInt32(Point.X), FMath::FloorToInt32(Point.Y)};
	}

	std::unordered_map<FCellKey, std::vector<FItem>, FCellKeyHash> Cells;
	std::vector<ValueType> Values;
};

template <typename ValueType>
std::unique_ptr<FBFGeometryLookup2D<ValueType>> FBFGeometryLookup2D<ValueType>::Create(EBFGeometryLookup2DFeatures Required)
{
	const uint8 Bits = static_cast<uint8>(Required);
	if ((Bits & FBFGeometryLookup2DGridStrategy<ValueType>::SupportedFeatures) == Bits)
	{
		return std::make_unique<FBFGeometryLookup2DGridStrategy<ValueType>>();
	}
	BF_REPORT_UNEXPECTED_CODE_ENTRY();
	LowLevelFatalError("Geometry Lookup::GetChangePath: No strategy could be found for the required features");
	return nullptr;
}
