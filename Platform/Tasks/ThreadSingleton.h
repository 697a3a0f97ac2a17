// One instance of T per thread, made on the thread's first Get. Derive as
// class FMyState : public TThreadSingleton<FMyState>.
#pragma once

template <typename T>
class TThreadSingleton
{
public:
	static T& Get()
	{
		thread_local T Instance;
		return Instance;
	}

protected:
	TThreadSingleton() = default;
};
