package com.orrimund.host;

import static com.orrimund.host.Calls.expectCall;
import static com.orrimund.host.Calls.expectEqual;

import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The real library under a virtual machine. Arguments: the library, and an app folder that holds "resources". */
final class LaunchTest {
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        Calls.answers.put("getAppFileDir", () -> arguments[1]);
        Calls.answers.put("getNetworkType", () -> 1);
        Calls.answers.put("getDefaultLanguage", () -> 0);

        everyEntryPointIsExportedAndHarmlessBeforeLaunch();
        expectEqual(GameActivity.nativeIsSERVICEBUILD(), true);
        expectEqual(GameActivity.nativeGetPostData(), "");

        GameRenderer.nativeInit(1280, 720);
        expectCall("gcmRegister[]");
        expectCall("setLoadingProgressImage[0]");

        hostEventsReachTheGame();

        GameRenderer.nativeOnPause();
        expectCall("registLocalNotification[");
        Calls.log.clear();
        GameRenderer.nativeOnResume();
        expectCall("cancelLocalNotification[0, -1, -1:-1:0]");
        GameRenderer.nativeShutdown();
    }

    static void everyEntryPointIsExportedAndHarmlessBeforeLaunch() throws Exception {
        List<Class<?>> classes = new ArrayList<>(List.of(GameActivity.class, GameRenderer.class, SplashActivity.class));
        for (int edition = 1; edition <= 12; ++edition)
            classes.add(Class.forName("com.orrimund.edition" + edition + ".NotificationReceiver"));

        for (Class<?> owner : classes)
            for (Method method : owner.getDeclaredMethods())
                if (Modifier.isNative(method.getModifiers()))
                    method.invoke(null, Arrays.stream(method.getParameterTypes()).map(LaunchTest::zero).toArray());
        Calls.log.removeIf(line -> line.startsWith("getAppFileDir"));
        expectEqual(Calls.log, List.of());
    }

    static void hostEventsReachTheGame() {
        Calls.answers.put("getPackageName", () -> "castle.\ud83c\udff0");
        GameRenderer.nativeAlertView(100);
        expectEqual(Calls.log.get(Calls.log.size() - 1).endsWith("?id=castle.\ud83c\udff0]"), true);

        GameRenderer.nativeOnStartWithCompletionHandler("42", "Ann \ud83c\udff0", "");
        expectCall("requestFB2FriendList[me/friends, ]");
        GameRenderer.nativeOnExtensionResponse("no.such.command", new byte[] {0x12, 0, 0}, 1 << 30, 1);
        GameRenderer.nativeOnLoadthumbnail("42", Calls.BYTES, -1);
    }

    private static Object zero(Class<?> type) {
        return Array.get(Array.newInstance(type, 1), 0);
    }
}
