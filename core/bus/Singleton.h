#pragma once
// Process-wide objects created on first use and destroyed by an explicit call.
// Creation and destruction are guarded, so two threads asking for the object
// the first time get the same one.

#include <QMutex>

template <typename T> class Singleton {
public:
    static T* getInstance()
    {
        QMutexLocker l(&mutex());
        if (!ptr())
            ptr() = new T();
        return ptr();
    }
    // The object when it exists, without creating it.
    static T* instanceIfAny()
    {
        QMutexLocker l(&mutex());
        return ptr();
    }
    static void destroyInstance()
    {
        T* p;
        {
            QMutexLocker l(&mutex());
            p = ptr();
            ptr() = nullptr;
        }
        delete p;
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static T*& ptr()
    {
        static T* p = nullptr;
        return p;
    }
};
