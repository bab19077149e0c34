/*
 * Opens system libraries from a list of candidate names and looks up functions in them, checking
 * that failures come back as null and an Error() text.
 */
#include "engine/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

using engine::SharedLibrary;

namespace {

TEST(SharedLibrary, TakesTheFirstNameThatLoadsAndCallsItsFunctions) {
    // The first name cannot load, which forces the fallback to the C maths library.
    SharedLibrary maths({"libberry-no-such-library.so.9", "libm.so.6"});
    ASSERT_TRUE(maths.Loaded()) << maths.Error();
    auto* hypotenuse = maths.Function<double(double, double)>("hypot");
    ASSERT_NE(hypotenuse, nullptr) << maths.Error();
    EXPECT_DOUBLE_EQ(hypotenuse(3.0, 4.0), 5.0);

    EXPECT_EQ(maths.Function<void()>("berry_no_such_function"), nullptr);
    EXPECT_NE(maths.Error().find("berry_no_such_function"), std::string::npos) << maths.Error();
}

TEST(SharedLibrary, NoNameThatLoadsIsAnErrorNamingEachAndFindsNothing) {
    SharedLibrary none({"libberry-first.so.1", "libberry-second.so"});
    EXPECT_FALSE(none.Loaded());
    EXPECT_NE(none.Error().find("libberry-first.so.1"), std::string::npos) << none.Error();
    EXPECT_NE(none.Error().find("libberry-second.so"), std::string::npos) << none.Error();
    // The other test finds this function, so null here comes from having no library, not from an
    // unknown name.
    EXPECT_EQ(none.Function<void()>("hypot"), nullptr);
}

}  // namespace
