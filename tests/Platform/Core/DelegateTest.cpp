/*
 * Exercises the single-cast delegate template by binding small callables to it and checking what
 * comes back. The helpers at the top are the targets: two free functions, and a counter object
 * whose call count shows which instance was reached. The tests move from plain binding and
 * calling, through owners that expire and bindings that are replaced or copied, to a delegate
 * changed from inside its own call. The last test expects the process to stop when an unbound
 * delegate is executed.
 */
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
	int32 Twice(int32 Value)
	{
		return Value * 2;
	}

	int32 AddPayload(int32 Value, int32 Payload)
	{
		return Value + Payload;
	}

	struct FCounter
	{
		int32 Calls = 0;
		int32 Add(int32 Value)
		{
			++Calls;
			return Value + 100;
		}
		int32 Scaled(int32 Value, int32 Factor) const { return Value * Factor; }
	};
}

TEST(Delegate, EachBindingKindReturnsItsResult)
{
	auto Counter = std::make_shared<FCounter>();
	FCounter Raw;
	int32 Captured = 7;

	struct FBindCase
	{
		const char* Name;
		TDelegate<int32(int32)> Delegate;
		int32 Expected;
	};
	// Payload values given at binding are passed after the call's own arguments. With the call
	// value 5, the static payload row computes 5 + 3 = 8 and the const method row 5 * 3 = 15.
	const FBindCase Cases[] = {
		{"static", TDelegate<int32(int32)>::CreateStatic(&Twice), 10},
		{"static with payload", TDelegate<int32(int32)>::CreateStatic(&AddPayload, 3), 8},
		{"lambda", TDelegate<int32(int32)>::CreateLambda([Captured](int32 Value) { return Value + Captured; }), 12},
		{"lambda with payload", TDelegate<int32(int32)>::CreateLambda([](int32 Value, const std::string& Text) {
			 return Value + static_cast<int32>(Text.size());
		 }, std::string("abc")),
			8},
		{"raw method", TDelegate<int32(int32)>::CreateRaw(&Raw, &FCounter::Add), 105},
		{"const method with payload", TDelegate<int32(int32)>::CreateRaw(&Raw, &FCounter::Scaled, 3), 15},
		{"shared pointer method", TDelegate<int32(int32)>::CreateSP(Counter, &FCounter::Add), 105},
		{"weak lambda", TDelegate<int32(int32)>::CreateWeakLambda(Counter, [](int32 Value) { return -Value; }), -5},
	};
	for (const FBindCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Delegate.IsBound()) << Case.Name;
		EXPECT_EQ(Case.Delegate.Execute(5), Case.Expected) << Case.Name;
		EXPECT_EQ(Case.Delegate.ExecuteIfBound(5), std::optional<int32>(Case.Expected)) << Case.Name;
	}
	// Only the shared pointer row raises this count, once through Execute and once through
	// ExecuteIfBound. The raw method row counts on Raw instead.
	EXPECT_EQ(Counter->Calls, 2);
	// The indexes are row positions in Cases, so a row inserted above them shifts which binding is
	// checked.
	EXPECT_TRUE(Cases[4].Delegate.IsBoundToObject(&Raw));
	EXPECT_TRUE(Cases[6].Delegate.IsBoundToObject(Counter.get()));
	EXPECT_FALSE(Cases[0].Delegate.IsBoundToObject(&Raw));
}

TEST(Delegate, WeakBindingsStopWhenTheOwnerIsGone)
{
	auto Owner = std::make_shared<FCounter>();
	TDelegate<int32(int32)> Method;
	Method.BindSP(Owner, &FCounter::Add);
	TDelegate<void()> Lambda;
	int32 LambdaCalls = 0;
	Lambda.BindWeakLambda(std::weak_ptr<FCounter>(Owner), [&LambdaCalls] { ++LambdaCalls; });

	EXPECT_TRUE(Lambda.ExecuteIfBound());
	// Owner is the only strong reference, so this destroys the counter, provided neither binding
	// holds one of its own.
	Owner.reset();
	EXPECT_FALSE(Method.IsBound());
	EXPECT_FALSE(Lambda.IsBound());
	// An expired binding reports itself through the return value: an empty optional when the
	// signature has a result, false when it is void.
	EXPECT_EQ(Method.ExecuteIfBound(1), std::nullopt);
	EXPECT_FALSE(Lambda.ExecuteIfBound());
	EXPECT_EQ(LambdaCalls, 1);
}

TEST(Delegate, BindingReplacesAndUnbindEmpties)
{
	TDelegate<int32(int32)> Delegate;
	EXPECT_FALSE(Delegate.IsBound());
	EXPECT_EQ(Delegate.ExecuteIfBound(1), std::nullopt);
	Delegate.BindStatic(&Twice);
	Delegate.BindLambda([](int32 Value) { return Value + 1; });
	EXPECT_EQ(Delegate.Execute(1), 2);

	// A copy owns its own binding (a mutable lambda's state is copied, not shared).
	TDelegate<int32()> Counter;
	Counter.BindLambda([Count = 0]() mutable { return ++Count; });
	EXPECT_EQ(Counter.Execute(), 1);
	TDelegate<int32()> Copy = Counter;
	// The copy is taken after one call, when Count is 1, so each delegate goes on to 2 by itself.
	// Shared state would make the second of these calls return 3.
	EXPECT_EQ(Copy.Execute(), 2);
	EXPECT_EQ(Counter.Execute(), 2);

	Delegate.Unbind();
	EXPECT_FALSE(Delegate.IsBound());
}

// A binding that replaces or clears its own delegate keeps running until its call returns.
TEST(Delegate, RebindingFromInsideTheCallIsSafe)
{
	TDelegate<std::string()> Delegate;
	auto Text = std::make_shared<std::string>("first");
	Delegate.BindLambda([&Delegate, Text] {
		Delegate.BindLambda([] { return std::string("second"); });
		return *Text;
	});
	// Now the lambda's capture alone keeps the string alive. The lambda reads it after rebinding
	// the delegate, so destroying the old binding at once would leave that read on freed memory.
	Text.reset();
	EXPECT_EQ(Delegate.Execute(), "first");
	EXPECT_EQ(Delegate.Execute(), "second");

	TDelegate<void()> SelfClearing;
	std::vector<int32> Seen = {1, 2, 3};
	// Seen is captured by value, so its size can be read after Unbind only while the running
	// lambda still exists.
	SelfClearing.BindLambda([&SelfClearing, Seen] {
		SelfClearing.Unbind();
		EXPECT_EQ(Seen.size(), 3u);
	});
	EXPECT_TRUE(SelfClearing.ExecuteIfBound());
	EXPECT_FALSE(SelfClearing.IsBound());
}

TEST(DelegateDeathTest, ExecutingAnUnboundDelegateStops)
{
	TDelegate<int32()> Delegate;
	// The death test runs the call in a child process and matches the text against what that
	// process writes to its error stream.
	EXPECT_DEATH(Delegate.Execute(), "unbound delegate");
}
