#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Polls `Condition` until it holds or the limit passes; true when it held.
inline bool wait_until(const std::function<bool()>& Condition, std::chrono::milliseconds Limit = std::chrono::seconds(10))
{
	const auto Deadline = std::chrono::steady_clock::now() + Limit;
	while (!Condition())
	{
		if (std::chrono::steady_clock::now() > Deadline)
		{
			return false;
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	return true;
}
