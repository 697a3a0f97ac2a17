#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Core/Delegates/MulticastDelegate.h"

#include <gtest/gtest.h>

#include <vector>

// An object kind whose weak references are an index and a serial number into a table, as the object
// layer's weak object pointers are: it plugs into the delegates through its own MakeDelegateWeakOwner.
namespace
{
	struct FTableObject
	{
		int32 Index = 0;
		int32 Hits = 0;
		void Hit() { ++Hits; }
	};

	struct FObjectTable
	{
		std::vector<FTableObject*> Slots;
		std::vector<int32> Serials;
	};

	FObjectTable Table;

	class FTableObjectOwner
	{
	public:
		explicit FTableObjectOwner(const FTableObject* Object)
			: Index(Object->Index)
			, Serial(Table.Serials[static_cast<std::size_t>(Object->Index)])
			, Identity(Object)
		{
		}

		bool IsAlive() const
		{
			return Table.Serials[static_cast<std::size_t>(Index)] == Serial && Table.Slots[static_cast<std::size_t>(Index)] != nullptr;
		}
		const void* GetIdentity() const { return Identity; }
		FTableObject* Pin() const { return IsAlive() ? Table.Slots[static_cast<std::size_t>(Index)] : nullptr; }

	private:
		int32 Index;
		int32 Serial;
		const void* Identity;
	};

	// Found by argument-dependent lookup from the delegate templates.
	FTableObjectOwner MakeDelegateWeakOwner(const FTableObject* Object)
	{
		return FTableObjectOwner(Object);
	}

	void Register(FTableObject& Object)
	{
		Object.Index = static_cast<int32>(Table.Slots.size());
		Table.Slots.push_back(&Object);
		Table.Serials.push_back(1);
	}

	// The slot is freed and reused by another object with the next serial number.
	void Destroy(const FTableObject& Object, FTableObject* Successor)
	{
		Table.Slots[static_cast<std::size_t>(Object.Index)] = Successor;
		++Table.Serials[static_cast<std::size_t>(Object.Index)];
	}
}

TEST(DelegateWeakOwner, ObjectTableOwnersPlugIn)
{
	FTableObject First;
	FTableObject Reuser;
	Register(First);

	TMulticastDelegate<void()> Event;
	Event.AddUObject(&First, &FTableObject::Hit);
	Event.AddWeakLambda(&First, [&First] { First.Hit(); });
	TDelegate<void()> Single;
	Single.BindUObject(&First, &FTableObject::Hit);

	Event.Broadcast();
	EXPECT_TRUE(Single.ExecuteIfBound());
	EXPECT_EQ(First.Hits, 3);
	EXPECT_TRUE(Event.IsBoundToObject(&First));

	// Another object in the same slot does not revive the bindings.
	Reuser.Index = First.Index;
	Destroy(First, &Reuser);
	Event.Broadcast();
	EXPECT_FALSE(Single.ExecuteIfBound());
	EXPECT_FALSE(Event.IsBound());
	EXPECT_EQ(Reuser.Hits, 0);
	EXPECT_EQ(First.Hits, 3);

	FTableObject Second;
	Register(Second);
	Event.AddUObject(&Second, &FTableObject::Hit);
	Event.AddUObject(&Second, &FTableObject::Hit);
	EXPECT_EQ(Event.RemoveAll(&Second), 2);
	Event.Broadcast();
	EXPECT_EQ(Second.Hits, 0);
}
