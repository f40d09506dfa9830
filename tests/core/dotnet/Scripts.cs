// Reads stored records with .NET's BinaryFormatter and prints their values, one line each, in the form of the
// texts in tests/core/vectors/dotnet. Built as Scripts.exe, so that its classes are those of the "Scripts"
// library that the streams name. Usage: mono Scripts.exe FILE
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("0.0.0.0")]

namespace Model {

[Serializable] public class StringSet { public string wrapperName; public string[] values; public string type; }
[Serializable] public class SerializableDictionary<K, V> { public K[] keys; public V[] values; }
[Serializable] public class ObservableList<T> { public T[] items; }
[Serializable] public class SerializableList<T> { public T[] items; }

[Serializable] public class Site { public string name; public int index; }
[Serializable] public class SiteSpec { public Site[] sites; }
[Serializable] public class TimeLock { public int hours; public int minutes; }
[Serializable] public class SessionDurationItem { public int sessions; public float minutes; }
[Serializable] public class Training {
    public string title; public float sessionMinutes; public SessionDurationItem[] sessionDurations;
    public StringSet notifications;
}
[Serializable] public class TrainingGroup { public Training[] trainings; public bool enforceSequence; public TimeLock timelock; }
[Serializable] public class Assessment { public string title; }
[Serializable] public class AssessmentGroup {
    public string title; public bool enforceSequence; public TimeLock timelock; public int scheduleOption;
    public int scheduleAfterXTrainingSessions; public Assessment[] assessments;
}
[Serializable] public class NotificationItem { public StringSet notificationTimes; public int numberOfSessions; }
[Serializable] public class Schedule {
    public bool isLocked; public string name; public bool enforceNotifications; public StringSet notifications;
    public NotificationItem[] notificationList; public ObservableList<TrainingGroup> trainingGroups;
    public AssessmentGroup[] assessmentGroups; public Training training;
}
[Serializable] public class Study {
    public string sid; public StringSet researchers; public SiteSpec siteSpec; public string version;
    public string createdAt; public string updatedAt; public SerializableDictionary<string, Schedule> schedules;
    public Schedule schedule;
}

[Serializable] public class Participant {
    public string pid; public string vid; public string scheduleId; public string device; public bool hasBio;
    public int family; public string relationship; public string sidSite; public string sidSiteDevice;
    public int pidIndex; public string createdAt; public string updatedAt; public string version;
    public string displayName; public string lastLogoutTime; public bool hasAccessedSettings;
    public StringSet notifications;
    [NonSerialized] public string sid_gid;
}
[Serializable] public class ParticipantBio {
    public string pid; public string firstName; public string lastName; public string dob; public string email;
    public string phone; public int family; public string relationship; public string version;
    public string createdAt; public string updatedAt;
}
[Serializable] public class ParticipantProgressBlockEndItem {
    public string pid; public string assessmentGroup; public string task; public int block; public int level;
    public int greaterThan80PercentAtThisLevel; public int[] greaterThan80PercentAtThisLevelSecondaryPlayers;
    public string completedAt; public string reflect;
}
[Serializable] public class ParticipantProgressRecord {
    public string pid; public ParticipantProgressBlockEndItem[] items; public string version;
    public string createdAt; public string updatedAt;
}

[Serializable] public class Message {
    public string id; public string date; public string pid; public string response; public StringSet readBy;
    public StringSet likedBy;
}
[Serializable] public class MessageGroupTopic { public string sid_gid; public string topic; public Message[] messages; }
[Serializable] public class MessageGroupTopicList { public MessageGroupTopic[] topics; }

} // namespace Model

[Serializable] public class DisplaynamesResourceData {
    public string sessionId; public Model.SerializableDictionary<string, string> displaynames;
}
[Serializable] public class TeamProgressResourceData {
    public string sessionId; public Model.ParticipantProgressRecord[] progressRecords;
}

public static class Program {
    static string Quoted(string text) {
        var quoted = new StringBuilder("\"");
        foreach (char c in text) {
            switch (c) {
            case '"': quoted.Append("\\\""); break;
            case '\\': quoted.Append("\\\\"); break;
            case '\n': quoted.Append("\\n"); break;
            case '\r': quoted.Append("\\r"); break;
            case '\t': quoted.Append("\\t"); break;
            default: quoted.Append(c); break;
            }
        }
        return quoted.Append('"').ToString();
    }

    static void Describe(object value, string path, List<string> lines) {
        if (value == null) {
            lines.Add(path + " = null");
        } else if (value is string) {
            lines.Add(path + " = " + Quoted((string)value));
        } else if (value is bool) {
            lines.Add(path + " = " + ((bool)value ? "true" : "false"));
        } else if (value is int) {
            lines.Add(path + " = " + ((int)value).ToString(CultureInfo.InvariantCulture));
        } else if (value is float) {
            lines.Add(path + " = f:" + ((float)value).ToString("R", CultureInfo.InvariantCulture));
        } else if (value is Array) {
            var array = (Array)value;
            lines.Add(path + " = [" + array.Length + "]");
            for (int i = 0; i < array.Length; ++i)
                Describe(array.GetValue(i), path + "[" + i + "]", lines);
        } else {
            lines.Add(path + " = {}");
            foreach (MemberInfo member in FormatterServices.GetSerializableMembers(value.GetType())) {
                var field = (FieldInfo)member;
                Describe(field.GetValue(value), path + "." + field.Name, lines);
            }
        }
    }

    public static int Main(string[] arguments) {
        var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
        try {
            using (var file = File.OpenRead(arguments[0])) {
                for (int stream = 0; file.Position < file.Length; ++stream) {
                    var lines = new List<string> { "--- stream " + stream };
                    Describe(new BinaryFormatter().Deserialize(file), "$", lines);
                    foreach (string line in lines)
                        output.Write(line + "\n");
                }
            }
        } catch (Exception error) {
            Console.Error.WriteLine(error);
            return 1;
        } finally {
            output.Flush();
        }
        return 0;
    }
}
