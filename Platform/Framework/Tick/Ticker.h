// FTSTicker: callbacks that run once per frame until they ask to stop or are removed. The engine
// loop ticks the core ticker every frame. Game thread only.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Delegates/Delegate.h"

#include <vector>

class FTSTicker
{
public:
	// Given the frame's delta time; false removes the callback.
	using FTickerDelegate = TDelegate<bool(float)>;
	using FDelegateHandle = uint64;

	static FTSTicker& GetCoreTicker();

	FDelegateHandle AddTicker(FTickerDelegate Delegate);
	// Safe from inside a running callback, for that callback or another.
	void RemoveTicker(FDelegateHandle Handle);
	void Tick(float DeltaTime);
	bool HasTickers() const { return !Tickers.empty(); }

private:
	struct FEntry
	{
		FDelegateHandle Handle = 0;
		FTickerDelegate Delegate;
	};

	std::vector<FEntry> Tickers;
	FDelegateHandle NextHandle = 1;
};
