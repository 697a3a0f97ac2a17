/*
 * Calls the registered callbacks in the order they were added and drops those that return false or
 * are no longer bound. Tick walks a list of handles and looks each one up again, because a
 * callback may change the stored entries.
 */
#include "Platform/Framework/Tick/Ticker.h"

#include <algorithm>

FTSTicker& FTSTicker::GetCoreTicker()
{
	static FTSTicker Ticker;
	return Ticker;
}

FTSTicker::FDelegateHandle FTSTicker::AddTicker(FTickerDelegate Delegate)
{
	const FDelegateHandle Handle = NextHandle++;
	Tickers.push_back({Handle, std::move(Delegate)});
	return Handle;
}

void FTSTicker::RemoveTicker(FDelegateHandle Handle)
{
	std::erase_if(Tickers, [Handle](const FEntry& Entry) { return Entry.Handle == Handle; });
}

void FTSTicker::Tick(float DeltaTime)
{
	// Callbacks may add or remove tickers: run those present now, each while it is still there.
	std::vector<FDelegateHandle> Handles;
	for (const FEntry& Entry : Tickers)
	{
		Handles.push_back(Entry.Handle);
	}
	for (const FDelegateHandle Handle : Handles)
	{
		const auto Found = std::find_if(Tickers.begin(), Tickers.end(), [Handle](const FEntry& Entry) { return Entry.Handle == Handle; });
		if (Found == Tickers.end())
		{
			continue;
		}
		// Copied because the callback may remove its own entry or grow the vector, which would
		// destroy or move the stored delegate during the call.
		const FTickerDelegate Delegate = Found->Delegate;
		if (!Delegate.IsBound() || !Delegate.Execute(DeltaTime))
		{
			RemoveTicker(Handle);
		}
	}
}
