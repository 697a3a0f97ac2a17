// FBFCursorExchange: what the game and render threads share for the selection id under the cursor.
// The game thread hands the normalised cursor position in and takes the id of the last completed
// read-back out; the render thread reads the position and publishes the id it read. The position
// (16 bytes) is copied under a spin lock, the id is exchanged atomically. No other dependencies, so
// that a ThreadSanitizer build can test it alone.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <immintrin.h>

struct FBFCursorPosition
{
	double U = 0.0;
	double V = 0.0;
};

class FBFCursorExchange
{
public:
	static constexpr uint16_t NoSelectionId = 0xFFFF;

	// Game thread: stores the position and returns the id of the last completed read-back
	// (NoSelectionId before the first).
	uint16_t Exchange(FBFCursorPosition Position)
	{
		Lock();
		Cursor = Position;
		Unlock();
		return SelectionId.load();
	}

	// Render thread.
	FBFCursorPosition ReadPosition()
	{
		Lock();
		const FBFCursorPosition Position = Cursor;
		Unlock();
		return Position;
	}
	void PublishId(uint16_t Id) { SelectionId.exchange(Id); }

	uint16_t GetId() const { return SelectionId.load(); }

private:
	// Acquired by exchanging 1 in; while taken, wait with a pause count that grows from 1 to 64
	// and stays there.
	void Lock()
	{
		int Pauses = 1;
		while (CursorLock.exchange(1, std::memory_order_acquire) != 0)
		{
			while (CursorLock.load(std::memory_order_relaxed) != 0)
			{
				for (int Pause = 0; Pause < Pauses; ++Pause)
				{
					_mm_pause();
				}
				Pauses = std::min(Pauses * 2, 64);
			}
		}
	}
	void Unlock() { CursorLock.exchange(0, std::memory_order_release); }

	std::atomic<int32_t> CursorLock{0};
	FBFCursorPosition Cursor;
	std::atomic<uint16_t> SelectionId{NoSelectionId};
};
