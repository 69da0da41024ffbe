<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>AccountForm</name>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>CAIFaceTipWidget</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Age</source>
            <translation>Возраст</translation>
        </message>
        <message>
            <source>20</source>
            <translation>20</translation>
        </message>
        <message>
            <source>FaceTip</source>
            <translation>Лица</translation>
        </message>
        <message>
            <source>Face Tip</source>
            <translation>Оповещение о лицах</translation>
        </message>
    </context>
    <context>
        <name>CAboutDialog</name>
        <message>
            <source>Name:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Version:</source>
            <translation>Версия:</translation>
        </message>
        <message>
            <source>Release Date:</source>
            <translation>Дата выпуска:</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>Эл. почта:</translation>
        </message>
        <message>
            <source>Home Page:</source>
            <translation>Сайт:</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
    </context>
    <context>
        <name>CAddGroupDlg</name>
        <message>
            <source>Add Group</source>
            <translation>Добавить группу</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>Сохранить и продолжить</translation>
        </message>
        <message>
            <source>Rename Group</source>
            <translation>Переименовать группу</translation>
        </message>
        <message>
            <source>Enter a group name</source>
            <translation>Введите имя группы</translation>
        </message>
        <message>
            <source>Enter a group name.</source>
            <translation>Введите имя группы.</translation>
        </message>
        <message>
            <source>A group name can have at most %1 characters.</source>
            <translation>Имя группы: не более %1 символов.</translation>
        </message>
        <message>
            <source>A group name cannot contain single quotes (').</source>
            <translation>Имя группы не может содержать одинарные кавычки (').</translation>
        </message>
        <message>
            <source>A group with this name already exists.</source>
            <translation>Группа с таким именем уже существует.</translation>
        </message>
        <message>
            <source>Group added.</source>
            <translation>Группа добавлена.</translation>
        </message>
    </context>
    <context>
        <name>CAddViewProjectDlg</name>
        <message>
            <source>Add View</source>
            <translation>Добавить вид</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Enter a view name</source>
            <translation>Введите имя вида</translation>
        </message>
        <message>
            <source>Enter a view name.</source>
            <translation>Введите имя вида.</translation>
        </message>
        <message>
            <source>A view name can have at most %1 characters.</source>
            <translation>Имя вида: не более %1 символов.</translation>
        </message>
        <message>
            <source>A view name cannot contain single quotes (').</source>
            <translation>Имя вида не может содержать одинарные кавычки (').</translation>
        </message>
    </context>
    <context>
        <name>CAiFaceRightInfoWidget</name>
        <message>
            <source>Female</source>
            <translation>Женщина</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Мужчина</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <comment>gender, age</comment>
            <translation>%1, %2</translation>
        </message>
    </context>
    <context>
        <name>CAlarmChnlDefinedUint</name>
        <message>
            <source>Video Channel %1</source>
            <translation>Видео, канал %1</translation>
        </message>
        <message>
            <source>IO Alarm Channel %1</source>
            <translation>Тревожный вход, канал %1</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigNewPlanWidget</name>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Describe</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Источник</translation>
        </message>
        <message>
            <source>Linkage</source>
            <translation>Действия при тревоге</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Назад</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigPanel</name>
        <message>
            <source>Arm or Disarm</source>
            <translation>Охрана</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Apply Failed!</source>
            <translation>Не удалось применить!</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>Настройка тревог</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Сохранено.</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigWidget</name>
        <message>
            <source>Global Config</source>
            <translation>Общие настройки</translation>
        </message>
    </context>
    <context>
        <name>CAlarmDefinedPanel</name>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Arm Settings</source>
            <translation>Настройки охраны</translation>
        </message>
    </context>
    <context>
        <name>CAlarmDefinedUnit</name>
        <message>
            <source>Disarm</source>
            <translation>Снять с охраны</translation>
        </message>
        <message>
            <source>Arm</source>
            <translation>Поставить на охрану</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>Потеря видео</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>Тревога по входу</translation>
        </message>
        <message>
            <source>Alarm:%1</source>
            <translation>Тревога: %1</translation>
        </message>
    </context>
    <context>
        <name>CAlarmGlobalConfigWidget</name>
        <message>
            <source>Sound</source>
            <translation>Звук</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>Потеря видео</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>Тревога по входу</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Apply Failed!</source>
            <translation>Не удалось применить!</translation>
        </message>
        <message>
            <source>Select Sound File</source>
            <translation>Выбрать звуковой файл</translation>
        </message>
        <message>
            <source>Sound File</source>
            <translation>Звуковой файл</translation>
        </message>
        <message>
            <source>Pre-record:</source>
            <translation>Предзапись:</translation>
        </message>
        <message>
            <source>Start recording when an alarm occurs</source>
            <translation>При тревоге начинать запись</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Сохранено.</translation>
        </message>
        <message>
            <source>No sound device (%1): the alarm sound cannot be heard.</source>
            <translation>Нет звукового устройства (%1): звук тревоги не будет слышен.</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played.</source>
            <translation>Не удалось воспроизвести звуковой файл %1.</translation>
        </message>
    </context>
    <context>
        <name>CAlarmIOConfig</name>
        <message>
            <source>Alarm Input</source>
            <translation>Тревожный вход</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>Тревожный выход</translation>
        </message>
    </context>
    <context>
        <name>CAlarmInfoWidget</name>
        <message>
            <source>Clear List</source>
            <translation>Очистить список</translation>
        </message>
        <message>
            <source>Unhandled/All</source>
            <translation>Необработанные/все</translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>Число записей</translation>
        </message>
        <message>
            <source>The list holds unprocessed alarms (%1 of %2). Clear it anyway?</source>
            <translation>В списке есть необработанные тревоги (%1 из %2). Всё равно очистить его?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>CAlarmInputConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Local Alarm</source>
            <translation>Локальная тревога</translation>
        </message>
        <message>
            <source>IPC Alarm</source>
            <translation>Тревога IP-камеры</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>Тип тревоги</translation>
        </message>
        <message>
            <source>Normally Closed</source>
            <translation>Нормально замкнут</translation>
        </message>
        <message>
            <source>Normally Open</source>
            <translation>Нормально разомкнут</translation>
        </message>
        <message>
            <source>Alarm Inputs</source>
            <translation>Тревожные входы</translation>
        </message>
    </context>
    <context>
        <name>CAlarmLinkPanel</name>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Link Config</source>
            <translation>Настройка реакции на тревогу</translation>
        </message>
        <message>
            <source>Link List</source>
            <translation>Список реакций</translation>
        </message>
        <message>
            <source>Link Device</source>
            <translation>Связанное устройство</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>Тип тревоги</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Устройство</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Окно</translation>
        </message>
        <message>
            <source>Preset Point</source>
            <translation>Предустановка</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>Время показа</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>Тревога по входу</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>Потеря видео</translation>
        </message>
    </context>
    <context>
        <name>CAlarmOutputConfig</name>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Вручную</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Alarm Mode</source>
            <translation>Режим тревоги</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
    </context>
    <context>
        <name>CAlarmPeriod</name>
        <message>
            <source>Week</source>
            <translation>День недели</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>All days</source>
            <translation>Все дни</translation>
        </message>
        <message>
            <source>Alarm Schedule</source>
            <translation>Расписание тревог</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>Время начала позже времени окончания.</translation>
        </message>
    </context>
    <context>
        <name>CAlarmPromptConfig</name>
        <message>
            <source>Camera Masking:</source>
            <translation>Закрытие камеры:</translation>
        </message>
        <message>
            <source>Camera Masking File</source>
            <translation>Файл закрытия камеры</translation>
        </message>
        <message>
            <source>Motion Detect:</source>
            <translation>Детектор движения:</translation>
        </message>
        <message>
            <source>Motion Detect File</source>
            <translation>Файл детектора движения</translation>
        </message>
        <message>
            <source>Video Loss:</source>
            <translation>Потеря видео:</translation>
        </message>
        <message>
            <source>Video Loss File</source>
            <translation>Файл потери видео</translation>
        </message>
        <message>
            <source>Disk Full:</source>
            <translation>Диск заполнен:</translation>
        </message>
        <message>
            <source>Disk Full File</source>
            <translation>Файл заполнения диска</translation>
        </message>
        <message>
            <source>Disk Error:</source>
            <translation>Ошибка диска:</translation>
        </message>
        <message>
            <source>Disk Error File</source>
            <translation>Файл ошибки диска</translation>
        </message>
        <message>
            <source>External:</source>
            <translation>Внешняя тревога:</translation>
        </message>
        <message>
            <source>External File</source>
            <translation>Файл внешней тревоги</translation>
        </message>
        <message>
            <source>Link video type:</source>
            <translation>Поток видео при тревоге:</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>Основной поток</translation>
        </message>
        <message>
            <source>Sub Stream</source>
            <translation>Дополнительный поток</translation>
        </message>
        <message>
            <source>Open Video</source>
            <translation>Открыть видео</translation>
        </message>
        <message>
            <source>Loop Play</source>
            <translation>Повторять</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Listen</source>
            <translation>Прослушать</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Открыть файл</translation>
        </message>
    </context>
    <context>
        <name>CAppVersionInfo</name>
        <message>
            <source>The updater AppUpdate is not installed beside the program</source>
            <translation>Программа обновления AppUpdate не установлена рядом с программой</translation>
        </message>
    </context>
    <context>
        <name>CAreaSelect</name>
        <message>
            <source>Area Selection Setting</source>
            <translation>Выбор области</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Выбрать</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>CBackupWidget</name>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Database Backup</source>
            <translation>Копия базы данных</translation>
        </message>
        <message>
            <source>Backup data path:</source>
            <translation>Папка резервной копии:</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Резервное копирование</translation>
        </message>
        <message>
            <source>Recovery data path:</source>
            <translation>Папка для восстановления:</translation>
        </message>
        <message>
            <source>Recovery</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>Record Backup</source>
            <translation>Копия записей</translation>
        </message>
        <message>
            <source>Look up File</source>
            <translation>Найти файл</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>The restore program is missing!</source>
            <translation>Программа восстановления не найдена!</translation>
        </message>
        <message>
            <source>Directory does not exist</source>
            <translation>Папка не существует</translation>
        </message>
        <message>
            <source>The user data folder is not valid</source>
            <translation>Папка данных пользователя недопустима</translation>
        </message>
        <message>
            <source>The backup folder does not exist</source>
            <translation>Папка резервной копии не существует</translation>
        </message>
        <message>
            <source>No backup data in this folder</source>
            <translation>В этой папке нет резервной копии</translation>
        </message>
        <message>
            <source>The backup file %1 is damaged</source>
            <translation>Файл резервной копии %1 повреждён</translation>
        </message>
        <message>
            <source>The program did not end</source>
            <translation>Программа не завершилась</translation>
        </message>
        <message>
            <source>%1 could not be written</source>
            <translation>Не удалось записать %1</translation>
        </message>
        <message>
            <source>Data recovery failed, nothing was changed: %1</source>
            <translation>Восстановление данных не удалось, ничего не изменено: %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>Conversion failed! %1</source>
            <translation>Не удалось преобразовать! %1</translation>
        </message>
        <message>
            <source>Conversion done: %1</source>
            <translation>Преобразование завершено: %1</translation>
        </message>
        <message>
            <source>Conversion failed! The file %1 cannot be read.</source>
            <translation>Не удалось преобразовать! Не удаётся прочитать файл %1.</translation>
        </message>
        <message>
            <source>Conversion of %1 failed!</source>
            <translation>Не удалось преобразовать %1!</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>AVI file folder:</source>
            <translation>Папка для файла AVI:</translation>
        </message>
        <message>
            <source>Convert H.264 to AVI</source>
            <translation>Преобразовать H.264 в AVI</translation>
        </message>
        <message>
            <source>A path cannot contain single quotes (').</source>
            <translation>Путь не может содержать одинарные кавычки (').</translation>
        </message>
        <message>
            <source>Choose Folder</source>
            <translation>Выбор папки</translation>
        </message>
        <message>
            <source>Select a file path.</source>
            <translation>Выберите путь к файлу.</translation>
        </message>
        <message>
            <source>The backup folder cannot be the user data folder.</source>
            <translation>Папка копии не может быть папкой данных пользователя.</translation>
        </message>
        <message>
            <source>Backup failed. %1</source>
            <translation>Не удалось создать резервную копию. %1</translation>
        </message>
        <message>
            <source>Backup failed: %1 could not be written to %2.</source>
            <translation>Не удалось создать резервную копию: в папку %2 не записаны: %1.</translation>
        </message>
        <message>
            <source>Select a recording file in H.264 format.</source>
            <translation>Выберите файл записи в формате H.264.</translation>
        </message>
        <message>
            <source>The backup in %1 holds this user's devices, settings, logs, views, tours and maps.
It does not hold the local users, the remembered login, or the recordings, snapshots and downloads.</source>
            <translation>Резервная копия в %1 содержит устройства, настройки, журналы, виды, туры и карты этого пользователя.
В неё не входят локальные пользователи, сохранённый вход, а также записи, снимки и загрузки.</translation>
        </message>
        <message>
            <source>Recovery puts back this user's devices, settings, record plans, views, tours and maps from %1.
The client log, the local recordings (those made since the backup too), the local users and the remembered login stay as they are.
Restoring the data restarts the program. Restart it now?</source>
            <translation>Восстановление вернёт устройства, настройки, планы записи, виды, туры и карты этого пользователя из %1.
Журнал клиента, локальные записи (в том числе сделанные после резервного копирования), локальные пользователи и сохранённый вход останутся как есть.
Для восстановления данных нужно перезапустить программу. Перезапустить сейчас?</translation>
        </message>
        <message>
            <source>Data recovered from %1; the client log, the local recordings, the local users and the remembered login stay as they were</source>
            <translation>Данные восстановлены из %1; журнал клиента, локальные записи, локальные пользователи и сохранённый вход не изменены</translation>
        </message>
        <message>
            <source>Data recovered from %1; the client settings (the backup holds none), the client log, the local recordings, the local users and the remembered login stay as they were</source>
            <translation>Данные восстановлены из %1; настройки клиента (в копии их нет), журнал клиента, локальные записи, локальные пользователи и сохранённый вход не изменены</translation>
        </message>
        <message>
            <source>H.264 recording file:</source>
            <translation>Файл записи H.264:</translation>
        </message>
        <message>
            <source>H.264 Recordings</source>
            <translation>Записи H.264</translation>
        </message>
        <message>
            <source>Data Recovery</source>
            <translation>Восстановление данных</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source>Record disks of the backup that this account cannot write were not taken: %1. No record disk is set: choose one in Record Settings.</source>
            <translation>Диски для записи из резервной копии, на которые эта учётная запись не может записывать, не взяты: %1. Диск для записи не задан: выберите его в разделе «Настройки записи».</translation>
        </message>
        <message>
            <source>Record disks of the backup that this account cannot write were not taken: %1. Record disks in use: %2.</source>
            <translation>Диски для записи из резервной копии, на которые эта учётная запись не может записывать, не взяты: %1. Используемые диски для записи: %2.</translation>
        </message>
    </context>
    <context>
        <name>CBatchUpgradeWidget</name>
        <message>
            <source>Upgrade File</source>
            <translation>Файл обновления</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>(The default selection, online devices)</source>
            <translation>(по умолчанию выбраны устройства в сети)</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Upgrade Failed</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>Start Upgrade</source>
            <translation>Начать обновление</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>Upgrading</source>
            <translation>Обновление</translation>
        </message>
        <message>
            <source>The upgrade file path is too long!</source>
            <translation>Слишком длинный путь к файлу обновления!</translation>
        </message>
        <message>
            <source>Bin (*.bin)</source>
            <translation>Bin (*.bin)</translation>
        </message>
        <message>
            <source>Please select one upgrade file</source>
            <translation>Выберите файл обновления</translation>
        </message>
        <message>
            <source>Please select one device</source>
            <translation>Выберите устройство</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Note: during the upgrade, do not change, remove or restart the device!</source>
            <translation>Внимание: во время обновления не изменяйте, не удаляйте и не перезагружайте устройство!</translation>
        </message>
        <message>
            <source>All IP Cameras</source>
            <translation>Все IP-камеры</translation>
        </message>
        <message>
            <source>All DVRs</source>
            <translation>Все DVR</translation>
        </message>
        <message>
            <source>All NVRs</source>
            <translation>Все NVR</translation>
        </message>
        <message>
            <source>Upgraded</source>
            <translation>Обновлено</translation>
        </message>
        <message>
            <source>Sending data</source>
            <translation>Передача данных</translation>
        </message>
        <message>
            <source>Device %1: %2</source>
            <translation>Устройство %1: %2</translation>
        </message>
        <message>
            <source>Batch Upgrade</source>
            <translation>Пакетное обновление</translation>
        </message>
    </context>
    <context>
        <name>CBottomWidget</name>
        <message>
            <source>User:</source>
            <translation>Пользователь:</translation>
        </message>
        <message>
            <source>admin</source>
            <translation>admin</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Время:</translation>
        </message>
        <message>
            <source>2014/12/20  12:00:00</source>
            <translation>2014/12/20  12:00:00</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Строка состояния</translation>
        </message>
    </context>
    <context>
        <name>CCameraParamConfig</name>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>Multicolor</source>
            <translation>Цветной</translation>
        </message>
        <message>
            <source>Indoor</source>
            <translation>В помещении</translation>
        </message>
        <message>
            <source>Outdoor</source>
            <translation>На улице</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>Слабая</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>Средняя</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>Сильная</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>Wall</source>
            <translation>Стена</translation>
        </message>
        <message>
            <source>Backlight</source>
            <translation>Компенсация засветки</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Зеркало</translation>
        </message>
        <message>
            <source>Auto Iris</source>
            <translation>Автодиафрагма</translation>
        </message>
        <message>
            <source>Flip</source>
            <translation>Переворот</translation>
        </message>
        <message>
            <source>IR Swap</source>
            <translation>ИК-переключение</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>P360_SEPE</source>
            <translation>P360_SEPE</translation>
        </message>
        <message>
            <source>RRRR_R</source>
            <translation>RRRR_R</translation>
        </message>
        <message>
            <source>Exposure Mode</source>
            <translation>Режим экспозиции</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>мс</translation>
        </message>
        <message>
            <source>Clear Fog</source>
            <translation>Удаление тумана</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Уровень</translation>
        </message>
        <message>
            <source>Day/Night Mode</source>
            <translation>Режим день/ночь</translation>
        </message>
        <message>
            <source>Scene Mode</source>
            <translation>Режим сцены</translation>
        </message>
        <message>
            <source>Video Profile</source>
            <translation>Профиль видео</translation>
        </message>
        <message>
            <source>Slow shutter</source>
            <translation>Длинная выдержка</translation>
        </message>
        <message>
            <source>Day NT Level</source>
            <translation>Шумоподавление днём</translation>
        </message>
        <message>
            <source>Night NT Level</source>
            <translation>Шумоподавление ночью</translation>
        </message>
        <message>
            <source>AGC</source>
            <translation>АРУ</translation>
        </message>
        <message>
            <source>Upper</source>
            <translation>Верхний предел</translation>
        </message>
        <message>
            <source>Wide Dynamic</source>
            <translation>WDR</translation>
        </message>
        <message>
            <source>AE Reference</source>
            <translation>Опорная экспозиция</translation>
        </message>
        <message>
            <source>(Default 50)</source>
            <translation>(по умолч. 50)</translation>
        </message>
        <message>
            <source>DNC Threshold</source>
            <translation>Порог день/ночь</translation>
        </message>
        <message>
            <source>AE Sensitivity</source>
            <translation>Чувствительность автоэкспозиции</translation>
        </message>
        <message>
            <source>Black and White</source>
            <translation>Чёрно-белый</translation>
        </message>
        <message>
            <source>Sync Switch</source>
            <translation>Синхронное переключение</translation>
        </message>
        <message>
            <source>Auto Switch</source>
            <translation>Автопереключение</translation>
        </message>
        <message>
            <source>Manual %1</source>
            <translation>Вручную, %1</translation>
        </message>
        <message>
            <source>Style 1</source>
            <translation>Стиль 1</translation>
        </message>
        <message>
            <source>Style 2</source>
            <translation>Стиль 2</translation>
        </message>
        <message>
            <source>Style 3</source>
            <translation>Стиль 3</translation>
        </message>
        <message>
            <source>Ceiling</source>
            <translation>Потолок</translation>
        </message>
        <message>
            <source>Desk</source>
            <translation>Стол</translation>
        </message>
        <message>
            <source>Fisheye Scene</source>
            <translation>Режим коррекции</translation>
        </message>
        <message>
            <source>Fisheye Mount</source>
            <translation>Установка</translation>
        </message>
        <message>
            <source>IR-Cut Filter</source>
            <translation>ИК-фильтр</translation>
        </message>
        <message>
            <source>Anti-flicker</source>
            <translation>Без мерцания</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Исходный</translation>
        </message>
    </context>
    <context>
        <name>CCaptureDialog</name>
        <message>
            <source>Device:</source>
            <translation>Устройство:</translation>
        </message>
        <message>
            <source>Channel:</source>
            <translation>Канал:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Время:</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Формат:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Размер:</translation>
        </message>
        <message>
            <source>Reason:</source>
            <translation>Причина:</translation>
        </message>
        <message>
            <source>Save Path:</source>
            <translation>Путь сохранения:</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Daily maintenance</source>
            <translation>Плановое обслуживание</translation>
        </message>
        <message>
            <source>Open Directory</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Snapshot Information</source>
            <translation>Сведения о снимке</translation>
        </message>
    </context>
    <context>
        <name>CChannelManagerConfig</name>
        <message>
            <source>Digital Channel</source>
            <translation>IP-каналы</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>Состояние канала</translation>
        </message>
        <message>
            <source>Channel Mode</source>
            <translation>Режим каналов</translation>
        </message>
    </context>
    <context>
        <name>CChannelModeConfig</name>
        <message>
            <source>Virtual Channels</source>
            <translation>Виртуальные каналы</translation>
        </message>
        <message>
            <source>Network Channels</source>
            <translation>Сетевые каналы</translation>
        </message>
        <message>
            <source>Max. Playback Channels</source>
            <translation>Макс. каналов воспроизведения</translation>
        </message>
        <message>
            <source>Default Playback Channels</source>
            <translation>Каналы воспроизведения по умолчанию</translation>
        </message>
    </context>
    <context>
        <name>CChannelNameSet</name>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>The channel name is too long!</source>
            <translation>Слишком длинное имя канала!</translation>
        </message>
        <message>
            <source>Channel Name %1</source>
            <translation>Имя канала %1</translation>
        </message>
        <message>
            <source>Channel Name Setting</source>
            <translation>Имена каналов</translation>
        </message>
    </context>
    <context>
        <name>CColorControl</name>
        <message>
            <source>Brightness</source>
            <translation>Яркость</translation>
        </message>
        <message>
            <source>Hue</source>
            <translation>Оттенок</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Контраст</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Насыщенность</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
    </context>
    <context>
        <name>CColorControlWidget</name>
        <message>
            <source>Video Color</source>
            <translation>Цвет видео</translation>
        </message>
    </context>
    <context>
        <name>CConfigPageBase</name>
        <message>
            <source>TCP/IP</source>
            <translation>TCP/IP</translation>
        </message>
        <message>
            <source>DAS</source>
            <translation>DAS</translation>
        </message>
        <message>
            <source>Cloud</source>
            <translation>Облако</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <source>FTP</source>
            <translation>FTP</translation>
        </message>
        <message>
            <source>DDNS</source>
            <translation>DDNS</translation>
        </message>
        <message>
            <source>RTSP</source>
            <translation>RTSP</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Система</translation>
        </message>
        <message>
            <source>Encode</source>
            <translation>Кодирование</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Камера</translation>
        </message>
        <message>
            <source>Exception</source>
            <translation>Обработка сбоев</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Video Loss Detect</source>
            <translation>Обнаружение потери видео</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>Пользователи</translation>
        </message>
        <message>
            <source>UART</source>
            <translation>Последовательный порт</translation>
        </message>
        <message>
            <source>PPPoE</source>
            <translation>PPPoE</translation>
        </message>
        <message>
            <source>Could not read the %1 settings: %2</source>
            <translation>Не удалось прочитать настройки «%1»: %2</translation>
        </message>
        <message>
            <source>Could not read the settings: %1</source>
            <translation>Не удалось прочитать настройки: %1</translation>
        </message>
        <message>
            <source>The time must be greater than 0 seconds.</source>
            <translation>Время должно быть больше 0 секунд.</translation>
        </message>
        <message>
            <source>Saving the %1 settings: %2</source>
            <translation>Сохранение настроек «%1»: %2</translation>
        </message>
        <message>
            <source>Saving the settings: %1</source>
            <translation>Сохранение настроек: %1</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>Автообслуживание</translation>
        </message>
        <message>
            <source>This device has no such settings.</source>
            <translation>У этого устройства нет таких настроек.</translation>
        </message>
    </context>
    <context>
        <name>CConfigTabWindow</name>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>CDSTSettingDlg</name>
        <message>
            <source>DST Setting</source>
            <translation>Летнее время</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>По дню недели</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>По дате</translation>
        </message>
        <message>
            <source>January</source>
            <translation>Январь</translation>
        </message>
        <message>
            <source>February</source>
            <translation>Февраль</translation>
        </message>
        <message>
            <source>March</source>
            <translation>Март</translation>
        </message>
        <message>
            <source>April</source>
            <translation>Апрель</translation>
        </message>
        <message>
            <source>May</source>
            <translation>Май</translation>
        </message>
        <message>
            <source>June</source>
            <translation>Июнь</translation>
        </message>
        <message>
            <source>July</source>
            <translation>Июль</translation>
        </message>
        <message>
            <source>August</source>
            <translation>Август</translation>
        </message>
        <message>
            <source>September</source>
            <translation>Сентябрь</translation>
        </message>
        <message>
            <source>October</source>
            <translation>Октябрь</translation>
        </message>
        <message>
            <source>November</source>
            <translation>Ноябрь</translation>
        </message>
        <message>
            <source>December</source>
            <translation>Декабрь</translation>
        </message>
        <message>
            <source>First</source>
            <translation>1-я неделя</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>2-я неделя</translation>
        </message>
        <message>
            <source>Third</source>
            <translation>3-я неделя</translation>
        </message>
        <message>
            <source>Fourth</source>
            <translation>4-я неделя</translation>
        </message>
        <message>
            <source>Last</source>
            <translation>Последняя неделя</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Конец</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>CDecCofingPanel</name>
        <message>
            <source>Decoder</source>
            <translation>Декодер</translation>
        </message>
        <message>
            <source>Cameras</source>
            <translation>Камеры</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>Схема</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>New Scheme</source>
            <translation>Новая схема</translation>
        </message>
        <message>
            <source>Scheme Name:</source>
            <translation>Имя схемы:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>New Scheme %1</source>
            <translation>Новая схема %1</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>Не сохранять</translation>
        </message>
        <message>
            <source>Delete the scheme "%1"?</source>
            <translation>Удалить схему «%1»?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>The current scheme has not been saved. Save it?</source>
            <translation>Текущая схема не сохранена. Сохранить её?</translation>
        </message>
    </context>
    <context>
        <name>CDecoderDisplayBox</name>
        <message>
            <source>Analog Channel</source>
            <translation>Аналоговый канал</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>Не настроен</translation>
        </message>
        <message>
            <source>Tour Configured</source>
            <translation>Тур настроен</translation>
        </message>
        <message>
            <source>This channel is an analog channel.</source>
            <translation>Это аналоговый канал.</translation>
        </message>
        <message>
            <source>Sync Window Mode</source>
            <translation>Синхронный режим окон</translation>
        </message>
        <message>
            <source>The device no longer exists. Delete this scheme and add the device again.</source>
            <translation>Устройство больше не существует. Удалите эту схему и добавьте устройство заново.</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Не включён</translation>
        </message>
        <message>
            <source>Could not read the digital channel settings.</source>
            <translation>Не удалось прочитать настройки IP-каналов.</translation>
        </message>
        <message>
            <source>Could not set the channel. Check that the channel exists.</source>
            <translation>Не удалось назначить канал. Проверьте, что канал существует.</translation>
        </message>
        <message>
            <source>Could not set the channel.</source>
            <translation>Не удалось назначить канал.</translation>
        </message>
        <message>
            <source>The device is offline.</source>
            <translation>Устройство не в сети.</translation>
        </message>
        <message>
            <source>A digital channel cannot be set.</source>
            <translation>IP-канал нельзя назначить.</translation>
        </message>
        <message>
            <source>The configuration failed. The device may not support this split.</source>
            <translation>Не удалось применить настройку. Возможно, устройство не поддерживает такое разделение.</translation>
        </message>
    </context>
    <context>
        <name>CDesktopInfoTipWidget</name>
        <message>
            <source>Movie</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Double click to see the messages</source>
            <translation>Дважды щёлкните, чтобы увидеть сообщения</translation>
        </message>
        <message>
            <source>Show alarm tip</source>
            <translation>Показывать оповещения о тревогах</translation>
        </message>
        <message>
            <source>Hide alarm tip</source>
            <translation>Скрывать оповещения о тревогах</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Скрыть</translation>
        </message>
    </context>
    <context>
        <name>CDeviceConfigPanel</name>
        <message>
            <source>General Config</source>
            <translation>Общие настройки</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>Настройка тревог</translation>
        </message>
        <message>
            <source>Storage Config</source>
            <translation>Настройка хранения</translation>
        </message>
        <message>
            <source>System Config</source>
            <translation>Настройки системы</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>Encode Config</source>
            <translation>Настройка кодирования</translation>
        </message>
        <message>
            <source>Camera Param</source>
            <translation>Параметры камеры</translation>
        </message>
        <message>
            <source>Overlay</source>
            <translation>Наложение</translation>
        </message>
        <message>
            <source>PTZ Config</source>
            <translation>Настройка PTZ</translation>
        </message>
        <message>
            <source>Channel Manager</source>
            <translation>Управление каналами</translation>
        </message>
        <message>
            <source>Tool Manager</source>
            <translation>Обслуживание</translation>
        </message>
        <message>
            <source>Version Info</source>
            <translation>Сведения о версии</translation>
        </message>
        <message>
            <source>Abnormality</source>
            <translation>Сбои</translation>
        </message>
        <message>
            <source>Exception Handling</source>
            <translation>Обработка сбоев</translation>
        </message>
        <message>
            <source>Video Detect</source>
            <translation>Видеодетектор</translation>
        </message>
        <message>
            <source>Alarm Input</source>
            <translation>Тревожный вход</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>Тревожный выход</translation>
        </message>
        <message>
            <source>Disk Manager</source>
            <translation>Управление дисками</translation>
        </message>
        <message>
            <source>Record Config</source>
            <translation>Настройка записи</translation>
        </message>
        <message>
            <source>Snap Config</source>
            <translation>Настройка снимков</translation>
        </message>
    </context>
    <context>
        <name>CDeviceConfigWidget</name>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>The channel name is too long.</source>
            <translation>Слишком длинное имя канала.</translation>
        </message>
        <message>
            <source>Settings saved. They take effect after the device restarts. Restart now?</source>
            <translation>Настройки сохранены и вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
        </message>
        <message>
            <source>Defaults restored. They take effect after the device restarts. Restart now?</source>
            <translation>Настройки по умолчанию восстановлены и вступят в силу после перезагрузки устройства. Перезагрузить сейчас?</translation>
        </message>
    </context>
    <context>
        <name>CDeviceEditDlg</name>
        <message>
            <source>Add Device</source>
            <translation>Добавить устройство</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>Имя устройства:</translation>
        </message>
        <message>
            <source>Group:</source>
            <translation>Группа:</translation>
        </message>
        <message>
            <source>Login Type:</source>
            <translation>Тип входа:</translation>
        </message>
        <message>
            <source>IP/Domain:</source>
            <translation>IP/домен:</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>Порт:</translation>
        </message>
        <message>
            <source>UUID</source>
            <translation>UUID</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Пароль:</translation>
        </message>
        <message>
            <source>Vendor:</source>
            <translation>Производитель:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>IP/Domain</source>
            <translation>IP/домен</translation>
        </message>
        <message>
            <source>HK</source>
            <translation>HK</translation>
        </message>
        <message>
            <source>DH</source>
            <translation>DH</translation>
        </message>
        <message>
            <source>JC</source>
            <translation>JC</translation>
        </message>
        <message>
            <source>iCatch</source>
            <translation>iCatch</translation>
        </message>
        <message>
            <source>The limit of 1000 devices is reached!</source>
            <translation>Достигнут предел в 1000 устройств!</translation>
        </message>
        <message>
            <source>Edit Device</source>
            <translation>Изменить устройство</translation>
        </message>
        <message>
            <source>Wrong serial format!</source>
            <translation>Неверный формат серийного номера!</translation>
        </message>
        <message>
            <source>User Name:</source>
            <translation>Пользователь:</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>Сохранить и продолжить</translation>
        </message>
        <message>
            <source>ONVIF</source>
            <translation>ONVIF</translation>
        </message>
        <message>
            <source>Enter a device name.</source>
            <translation>Введите имя устройства.</translation>
        </message>
        <message>
            <source>A device name can have at most %1 characters.</source>
            <translation>Имя устройства: не более %1 символов.</translation>
        </message>
        <message>
            <source>The device already exists.</source>
            <translation>Устройство уже существует.</translation>
        </message>
        <message>
            <source>Enter an IP address or domain.</source>
            <translation>Введите IP-адрес или домен.</translation>
        </message>
        <message>
            <source>Enter the UUID.</source>
            <translation>Введите UUID.</translation>
        </message>
        <message>
            <source>Enter a user name.</source>
            <translation>Введите имя пользователя.</translation>
        </message>
        <message>
            <source>Could not read the device information.</source>
            <translation>Не удалось прочитать сведения об устройстве.</translation>
        </message>
        <message>
            <source>The port must be from 1 to 65535.</source>
            <translation>Порт должен быть от 1 до 65535.</translation>
        </message>
    </context>
    <context>
        <name>CDeviceManagerWidget</name>
        <message>
            <source>Device Manage</source>
            <translation>Управление устройствами</translation>
        </message>
        <message>
            <source>The following devices have been found:</source>
            <translation>Найдены устройства:</translation>
        </message>
        <message>
            <source>Search Again</source>
            <translation>Искать снова</translation>
        </message>
        <message>
            <source>Refresh Signal</source>
            <translation>Обновить сигнал</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>The following devices have been added:</source>
            <translation>Добавленные устройства:</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>Добавить группу</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Every device that answered the search on the local network is added already.</source>
            <translation>Все устройства, ответившие на поиск в локальной сети, уже добавлены.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>No new device answered the search on the local network (devices added already are not listed). Check that the devices are on and connected, press "Search Again", or add a device by its address with "Add Manually".</source>
            <translation>Ни одно новое устройство в локальной сети не ответило на поиск (уже добавленные устройства не показываются). Проверьте, что устройства включены и подключены, нажмите «Искать снова» или добавьте устройство по адресу кнопкой «Добавить вручную».</translation>
        </message>
        <message>
            <source>Show devices already added</source>
            <translation>Показывать добавленные устройства</translation>
        </message>
        <message>
            <source>Change the IP address automatically to log in to the device</source>
            <translation>Менять IP автоматически для входа на устройство</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>Добавить вручную</translation>
        </message>
        <message>
            <source>The device has been added to My Cloud.</source>
            <translation>Устройство добавлено в моё облако.</translation>
        </message>
        <message>
            <source>Select an item on the left.</source>
            <translation>Выберите элемент слева.</translation>
        </message>
        <message>
            <source>Remove these devices: %1?</source>
            <translation>Удалить эти устройства: %1?</translation>
        </message>
        <message>
            <source>Could not remove the device. Try again.</source>
            <translation>Не удалось удалить устройство. Попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>Select an item on the right.</source>
            <translation>Выберите элемент справа.</translation>
        </message>
    </context>
    <context>
        <name>CDeviceTree</name>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>Основной поток</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>Дополнительный поток</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Reboot Device</source>
            <translation>Перезагрузить устройство</translation>
        </message>
        <message>
            <source>Talk</source>
            <translation>Двусторонняя связь</translation>
        </message>
        <message>
            <source>Config</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Open All by Main Stream</source>
            <translation>Открыть все (основной поток)</translation>
        </message>
        <message>
            <source>Close All Channels</source>
            <translation>Закрыть все каналы</translation>
        </message>
        <message>
            <source>Sync the Time of All Devices</source>
            <translation>Синхронизировать время всех устройств</translation>
        </message>
        <message>
            <source>Sync System Time</source>
            <translation>Синхронизировать время</translation>
        </message>
        <message>
            <source>Open All by Extra Stream</source>
            <translation>Открыть все (доп. поток)</translation>
        </message>
    </context>
    <context>
        <name>CDeviceTreeWidget</name>
        <message>
            <source>Devices</source>
            <translation>Устройства</translation>
        </message>
        <message>
            <source>View</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Select one or more channels.</source>
            <translation>Выберите один или несколько каналов.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Remove the view "%1"?</source>
            <translation>Удалить вид «%1»?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>CDialogTitle</name>
        <message>
            <source>Maximize</source>
            <translation>Развернуть</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Восстановить</translation>
        </message>
    </context>
    <context>
        <name>CDigiChannelCfgPanel</name>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>Одно подключение</translation>
        </message>
        <message>
            <source>Multiple</source>
            <translation>Несколько подключений</translation>
        </message>
        <message>
            <source>Digital Channel</source>
            <translation>IP-каналы</translation>
        </message>
        <message>
            <source>Digital Channels</source>
            <translation>IP-каналы</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>Синхронизация времени</translation>
        </message>
        <message>
            <source>Link Mode</source>
            <translation>Режим подключения</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>Время показа</translation>
        </message>
        <message>
            <source>Configurations</source>
            <translation>Список настроек</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>Имя настройки</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>Удалённый канал</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
    </context>
    <context>
        <name>CDigitalChannelConfig</name>
        <message>
            <source>IPC</source>
            <translation>IPC</translation>
        </message>
        <message>
            <source>DVR</source>
            <translation>DVR</translation>
        </message>
        <message>
            <source>HVR</source>
            <translation>HVR</translation>
        </message>
        <message>
            <source>NVR</source>
            <translation>NVR</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>Синхронизация</translation>
        </message>
        <message>
            <source>UTC Date</source>
            <translation>Дата UTC</translation>
        </message>
        <message>
            <source>Local Time</source>
            <translation>Местное время</translation>
        </message>
        <message>
            <source>Zone Time</source>
            <translation>Поясное время</translation>
        </message>
        <message>
            <source>Decode</source>
            <translation>Декодирование</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Режим</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>с</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Config Name</source>
            <translation>Имя настройки</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>Тип устройства</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>Удалённый канал</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Do Not Sync</source>
            <translation>Не синхронизировать</translation>
        </message>
        <message>
            <source>Tour Time</source>
            <translation>Время тура</translation>
        </message>
        <message>
            <source>Network Configurations</source>
            <translation>Список сетевых настроек</translation>
        </message>
        <message>
            <source>Single Link</source>
            <translation>Одно подключение</translation>
        </message>
        <message>
            <source>Multiple Links</source>
            <translation>Несколько подключений</translation>
        </message>
        <message>
            <source>Real Time %1</source>
            <translation>Реальное время %1</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Баланс</translation>
        </message>
        <message>
            <source>Fluency %1</source>
            <translation>Плавность %1</translation>
        </message>
    </context>
    <context>
        <name>CDigitalChannelStatusConfig</name>
        <message>
            <source>Offline</source>
            <translation>Не в сети</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Max Resolution</source>
            <translation>Макс. разрешение</translation>
        </message>
        <message>
            <source>Current Resolution</source>
            <translation>Текущее разрешение</translation>
        </message>
        <message>
            <source>Connect Status</source>
            <translation>Состояние подключения</translation>
        </message>
        <message>
            <source>Too Many Connections</source>
            <translation>Превышено число подключений</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>Не настроено</translation>
        </message>
        <message>
            <source>Not Logged In</source>
            <translation>Вход не выполнен</translation>
        </message>
        <message>
            <source>Not Connected</source>
            <translation>Нет подключения</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>Local IP Forbidden</source>
            <translation>Локальный IP запрещён</translation>
        </message>
        <message>
            <source>Login Failed</source>
            <translation>Ошибка входа</translation>
        </message>
    </context>
    <context>
        <name>CDiskConfig</name>
        <message>
            <source>Read Only</source>
            <translation>Только чтение</translation>
        </message>
        <message>
            <source>Redundant</source>
            <translation>Резервный</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Снимки</translation>
        </message>
        <message>
            <source>R/W Disk</source>
            <translation>Диск чтения/записи</translation>
        </message>
        <message>
            <source>Snapshot Disk</source>
            <translation>Диск снимков</translation>
        </message>
        <message>
            <source>Read Only Disk</source>
            <translation>Диск только для чтения</translation>
        </message>
        <message>
            <source>Redundant Disk</source>
            <translation>Резервный диск</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Форматировать</translation>
        </message>
        <message>
            <source>Recover</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>Partition</source>
            <translation>Разбить на разделы</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Total Size</source>
            <translation>Общий объём</translation>
        </message>
        <message>
            <source>Free Size</source>
            <translation>Свободно</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Исправен</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>Превышено время ожидания</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>Не удалось сохранить настройки!</translation>
        </message>
        <message>
            <source>Record Start Time</source>
            <translation>Начало записей</translation>
        </message>
        <message>
            <source>Record End Time</source>
            <translation>Конец записей</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>Нет прав.</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>Чтение/запись</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>Select a storage device.</source>
            <translation>Выберите накопитель.</translation>
        </message>
        <message>
            <source>The storage device becomes a working disk for reading and writing. Continue?</source>
            <translation>Накопитель станет рабочим диском для чтения и записи. Продолжить?</translation>
        </message>
        <message>
            <source>The storage device becomes a snapshot disk and keeps snapshots only. Continue?</source>
            <translation>Накопитель станет диском снимков и будет хранить только снимки. Продолжить?</translation>
        </message>
        <message>
            <source>The storage device becomes read-only; no recording on it is overwritten. Continue?</source>
            <translation>Накопитель станет доступен только для чтения, записи на нём не будут перезаписываться. Продолжить?</translation>
        </message>
        <message>
            <source>The storage device becomes a redundant disk and keeps redundant recordings only. Continue?</source>
            <translation>Накопитель станет резервным диском и будет хранить только резервные записи. Продолжить?</translation>
        </message>
        <message>
            <source>This erases all recordings on the storage device. Continue?</source>
            <translation>Все записи на накопителе будут удалены. Продолжить?</translation>
        </message>
        <message>
            <source>A read-only disk cannot be partitioned.</source>
            <translation>Диск только для чтения нельзя разбить на разделы.</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Сохранено</translation>
        </message>
        <message>
            <source>Partitioned. Restart the device to apply.</source>
            <translation>Разделы созданы. Перезагрузите устройство, чтобы применить их.</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Сохранено.</translation>
        </message>
        <message>
            <source>Formatting finished.</source>
            <translation>Форматирование завершено.</translation>
        </message>
        <message>
            <source>This clears the error state of the storage device, which is then used again. Continue?</source>
            <translation>Состояние ошибки накопителя будет сброшено, и он снова будет использоваться. Продолжить?</translation>
        </message>
        <message>
            <source>The disk is split into a record partition of %1 MB and a snapshot partition of %2 MB. Everything stored on it is erased. Continue?</source>
            <translation>Диск будет разбит на раздел записей %1 МБ и раздел снимков %2 МБ. Всё, что на нём хранится, будет удалено. Продолжить?</translation>
        </message>
        <message>
            <source>The disk becomes one record partition of %1 MB. Everything stored on it is erased. Continue?</source>
            <translation>Диск станет одним разделом записей %1 МБ. Всё, что на нём хранится, будет удалено. Продолжить?</translation>
        </message>
    </context>
    <context>
        <name>CDiskPartitionWidget</name>
        <message>
            <source>Record Partition</source>
            <translation>Раздел записей</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Partition</source>
            <translation>Разбиение на разделы</translation>
        </message>
        <message>
            <source>Snapshot Partition</source>
            <translation>Раздел снимков</translation>
        </message>
        <message>
            <source>MB</source>
            <translation>МБ</translation>
        </message>
        <message>
            <source>The record partition must be at least %1 MB.</source>
            <translation>Раздел записей должен быть не меньше %1 МБ.</translation>
        </message>
        <message>
            <source>The snapshot partition must be 0 MB (none) or at least %1 MB.</source>
            <translation>Раздел снимков должен быть 0 МБ (без него) или не меньше %1 МБ.</translation>
        </message>
    </context>
    <context>
        <name>CDisplayWidget</name>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>Закрыть всё видео</translation>
        </message>
        <message>
            <source>Digital Zoom</source>
            <translation>Цифровой зум</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Звук</translation>
        </message>
        <message>
            <source>No sound device (%1): the sound of this window cannot be heard</source>
            <translation>Нет звукового устройства (%1): звук этого окна не слышен</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>Нет прав.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>No disk has been set up yet. Set one up now?</source>
            <translation>Диск ещё не задан. Перейти к настройке?</translation>
        </message>
        <message>
            <source>Press Esc to exit full screen</source>
            <translation>Нажмите «ESC», чтобы выйти из полноэкранного режима</translation>
        </message>
        <message>
            <source>Window %1 records by its record plan.
Stopping the recording switches the plan of window %2 off: it records by plan again only when "Enable Record" is ticked for window %2 in Record Settings.
Stop the recording?</source>
            <translation>Окно %1 ведёт запись по плану записи.
Остановка записи отключит план окна %2: запись по плану возобновится, только когда для окна %2 будет отмечено «Включить запись» в разделе «Настройки записи».
Остановить запись?</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Остановить запись</translation>
        </message>
    </context>
    <context>
        <name>CDownloadByTimeDialog</name>
        <message>
            <source>Download</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>The begin time should be earlier than the end time!</source>
            <translation>Время начала должно быть раньше времени окончания!</translation>
        </message>
        <message>
            <source>Download by Time</source>
            <translation>Загрузка по времени</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>Начало:</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>Конец:</translation>
        </message>
    </context>
    <context>
        <name>CDownloadByTimeFinishedDialog</name>
        <message>
            <source>Continue download</source>
            <translation>Продолжить загрузку</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Download Finished</source>
            <translation>Загрузка завершена</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>Открыть папку файла</translation>
        </message>
    </context>
    <context>
        <name>CEMapView</name>
        <message>
            <source>Add Map</source>
            <translation>Добавить карту</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>Форма</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Remove the map "%1" and everything placed on it?</source>
            <translation>Удалить карту «%1» со всем, что на ней размещено?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Devices can be dragged only in edit mode.</source>
            <translation>Перетаскивать устройства можно только в режиме правки</translation>
        </message>
        <message>
            <source>Enter Edit Mode</source>
            <translation>Режим правки</translation>
        </message>
        <message>
            <source>Leave Edit Mode</source>
            <translation>Выйти из правки</translation>
        </message>
        <message>
            <source>This channel is already on a map.</source>
            <translation>Этот канал уже есть на карте.</translation>
        </message>
    </context>
    <context>
        <name>CEMapWidget</name>
        <message>
            <source>Maps</source>
            <translation>Карты</translation>
        </message>
        <message>
            <source>All Channels</source>
            <translation>Все каналы</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Add Map</source>
            <translation>Добавить карту</translation>
        </message>
        <message>
            <source>E-Map</source>
            <translation>Электронная карта</translation>
        </message>
        <message>
            <source>Invalid file name, or the file already exists.</source>
            <translation>Недопустимое имя файла, или файл уже существует.</translation>
        </message>
    </context>
    <context>
        <name>CEditMapSources</name>
        <message>
            <source>Picture</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Add Map</source>
            <translation>Добавить карту</translation>
        </message>
        <message>
            <source>Choose a picture file.</source>
            <translation>Выберите файл изображения.</translation>
        </message>
        <message>
            <source>Enter a picture name.</source>
            <translation>Введите имя изображения.</translation>
        </message>
    </context>
    <context>
        <name>CEncodeConfig</name>
        <message>
            <source>Media</source>
            <translation>Медиа</translation>
        </message>
    </context>
    <context>
        <name>CEncodeMediaConfig</name>
        <message>
            <source>Worst</source>
            <translation>Наихудшее</translation>
        </message>
        <message>
            <source>Worse</source>
            <translation>Низкое</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>Хорошее</translation>
        </message>
        <message>
            <source>Better</source>
            <translation>Очень хорошее</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Наилучшее</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>Основной поток</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>Дополнительный поток</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>Сжатие</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Качество</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>Кадр/с</translation>
        </message>
        <message>
            <source>Stream Control</source>
            <translation>Режим битрейта</translation>
        </message>
        <message>
            <source>I Frame Interval</source>
            <translation>Интервал I-кадров</translation>
        </message>
        <message>
            <source>Video/Audio</source>
            <translation>Видео/звук</translation>
        </message>
        <message>
            <source>CBR</source>
            <translation>CBR</translation>
        </message>
        <message>
            <source>VBR</source>
            <translation>VBR</translation>
        </message>
        <message>
            <source>Static Encode Config</source>
            <translation>Постоянные параметры кодирования</translation>
        </message>
        <message>
            <source>baseline</source>
            <translation>baseline</translation>
        </message>
        <message>
            <source>main profile</source>
            <translation>main profile</translation>
        </message>
        <message>
            <source>high profile</source>
            <translation>high profile</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Звук</translation>
        </message>
        <message>
            <source>Bit Rate (Kb/s)</source>
            <translation>Битрейт (кбит/с)</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Среднее</translation>
        </message>
    </context>
    <context>
        <name>CEncodeSnapShotConfig</name>
        <message>
            <source>D1(704x576)</source>
            <translation>D1(704x576)</translation>
        </message>
        <message>
            <source>D1(704x480)</source>
            <translation>D1(704x480)</translation>
        </message>
        <message>
            <source>HD1(704x288)</source>
            <translation>HD1(704x288)</translation>
        </message>
        <message>
            <source>HD1(704x240)</source>
            <translation>HD1(704x240)</translation>
        </message>
        <message>
            <source>BCIF(352x576)</source>
            <translation>BCIF(352x576)</translation>
        </message>
        <message>
            <source>BCIF(352x480)</source>
            <translation>BCIF(352x480)</translation>
        </message>
        <message>
            <source>CIF(352x288)</source>
            <translation>CIF(352x288)</translation>
        </message>
        <message>
            <source>CIF(352x240)</source>
            <translation>CIF(352x240)</translation>
        </message>
        <message>
            <source>QCIF(176x144)</source>
            <translation>QCIF(176x144)</translation>
        </message>
        <message>
            <source>QCIF(176x120)</source>
            <translation>QCIF(176x120)</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Качество</translation>
        </message>
        <message>
            <source>Snap Interval</source>
            <translation>Интервал снимков</translation>
        </message>
        <message>
            <source>S</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Worst</source>
            <translation>Наихудшее</translation>
        </message>
        <message>
            <source>Worse</source>
            <translation>Низкое</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>Хорошее</translation>
        </message>
        <message>
            <source>Better</source>
            <translation>Очень хорошее</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Наилучшее</translation>
        </message>
        <message>
            <source>0.5</source>
            <translation>0.5</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Среднее</translation>
        </message>
    </context>
    <context>
        <name>CEventLinkageWidget</name>
        <message>
            <source>Period</source>
            <translation>Период</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Настроить</translation>
        </message>
        <message>
            <source>Interval</source>
            <translation>Интервал</translation>
        </message>
        <message>
            <source>Seconds</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>Задержка</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Снимки</translation>
        </message>
        <message>
            <source>Tour</source>
            <translation>Тур</translation>
        </message>
        <message>
            <source>PTZ Activation</source>
            <translation>Вызов PTZ</translation>
        </message>
        <message>
            <source>Write Log</source>
            <translation>Запись в журнал</translation>
        </message>
        <message>
            <source>Show Message</source>
            <translation>Сообщение на экране</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>Зуммер</translation>
        </message>
        <message>
            <source>FTP</source>
            <translation>FTP</translation>
        </message>
        <message>
            <source>Phone Report</source>
            <translation>Уведомление на телефон</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>Канал %1</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Предустановка</translation>
        </message>
        <message>
            <source>Cruise</source>
            <translation>Патрулирование</translation>
        </message>
        <message>
            <source>Pattern</source>
            <translation>Маршрут</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Channel %1-%2</source>
            <translation>Канал %1 — %2</translation>
        </message>
        <message>
            <source>Channel %1-%2-%3</source>
            <translation>Канал %1 — %2 %3</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>Тревожный выход</translation>
        </message>
        <message>
            <source>Mobile Message</source>
            <translation>SMS</translation>
        </message>
        <message>
            <source>Multimedia</source>
            <translation>MMS</translation>
        </message>
        <message>
            <source>Alarm Output %1 (on)</source>
            <translation>Тревожный выход %1 (вкл.)</translation>
        </message>
        <message>
            <source>Alarm Output %1</source>
            <translation>Тревожный выход %1</translation>
        </message>
        <message>
            <source>Channel %1 (on)</source>
            <translation>Канал %1 (вкл.)</translation>
        </message>
        <message>
            <source>The alarm output delay must be from %1 to %2 seconds.</source>
            <translation>Задержка тревожного выхода должна быть от %1 до %2 с.</translation>
        </message>
        <message>
            <source>The record delay must be from %1 to %2 seconds.</source>
            <translation>Задержка записи должна быть от %1 до %2 с.</translation>
        </message>
    </context>
    <context>
        <name>CExceptionHandling</name>
        <message>
            <source>Event</source>
            <translation>Событие</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Lower Limit</source>
            <translation>Нижний предел</translation>
        </message>
        <message>
            <source>Screen Tip</source>
            <translation>Сообщение на экране</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>Зуммер</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <source>Phone Report</source>
            <translation>Уведомление на телефон</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Storage Failure</source>
            <translation>Сбой накопителя</translation>
        </message>
        <message>
            <source>IP Conflict</source>
            <translation>Конфликт IP</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>Канал %1</translation>
        </message>
        <message>
            <source>Write Log</source>
            <translation>Запись в журнал</translation>
        </message>
        <message>
            <source>Channel %1 (on)</source>
            <translation>Канал %1 (вкл.)</translation>
        </message>
        <message>
            <source>No Storage Device</source>
            <translation>Накопитель отсутствует</translation>
        </message>
        <message>
            <source>Low Storage Space</source>
            <translation>Мало места на накопителе</translation>
        </message>
        <message>
            <source>Network Disconnected</source>
            <translation>Обрыв сети</translation>
        </message>
        <message>
            <source>Exception Handling</source>
            <translation>Обработка сбоев</translation>
        </message>
    </context>
    <context>
        <name>CFileChooser</name>
        <message>
            <source>1 byte</source>
            <translation>1 байт</translation>
        </message>
        <message numerus="yes">
            <source>%n bytes</source>
            <translation>
                <numerusform>%n байт</numerusform>
                <numerusform>%n байта</numerusform>
                <numerusform>%n байт</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CFuncWidgetManager</name>
        <message>
            <source>Hide alarm tip</source>
            <translation>Скрывать оповещения о тревогах</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Выйти из программы</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>Нет прав.</translation>
        </message>
        <message>
            <source>Could not load the picture.</source>
            <translation>Не удалось загрузить изображение.</translation>
        </message>
    </context>
    <context>
        <name>CGlobalLogic</name>
        <message>
            <source>Success</source>
            <translation>Успешно</translation>
        </message>
        <message>
            <source>Function is not supported</source>
            <translation>Функция не поддерживается</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <translation>Неверный пароль</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>Превышено время ожидания</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>Не в сети</translation>
        </message>
        <message>
            <source>Device is not connected</source>
            <translation>Устройство не подключено</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>Неверный формат</translation>
        </message>
        <message>
            <source>Invalid hardware</source>
            <translation>Неподходящее оборудование</translation>
        </message>
        <message>
            <source>Invalid vendor</source>
            <translation>Неподходящий производитель</translation>
        </message>
        <message>
            <source>Invalid version</source>
            <translation>Неверная версия</translation>
        </message>
        <message>
            <source>Capture Failed!</source>
            <translation>Не удалось сделать снимок!</translation>
        </message>
        <message>
            <source>No record disk is set or ready: nothing is recorded.</source>
            <translation>Диск для записи не задан или недоступен: запись не ведётся.</translation>
        </message>
        <message>
            <source>The recording could not be written to the record disk.</source>
            <translation>Не удалось записать видео на диск для записи.</translation>
        </message>
        <message>
            <source>The record disks have no free space beyond the reserve: nothing is recorded.</source>
            <translation>На дисках для записи нет свободного места сверх резерва: запись не ведётся.</translation>
        </message>
        <message>
            <source>Auto capture failed!</source>
            <translation>Не удалось сделать автоснимок!</translation>
        </message>
        <message>
            <source>Auto capture failed! %1</source>
            <translation>Не удалось сделать автоснимок! %1</translation>
        </message>
        <message>
            <source>Capture Failed! %1</source>
            <translation>Не удалось сделать снимок! %1</translation>
        </message>
        <message>
            <source>%1 channel %2</source>
            <translation>%1, канал %2</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; the recording goes on when the device is back.</source>
            <translation>%1: связь с устройством потеряна; запись продолжится, когда устройство снова будет доступно.</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; the recording stopped.</source>
            <translation>%1: связь с устройством потеряна; запись остановлена.</translation>
        </message>
        <message>
            <source>%1: the recording ended with its window, which closed or shows another channel.</source>
            <translation>%1: запись остановлена вместе с окном — оно закрыто или показывает другой канал.</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>Нет прав.</translation>
        </message>
        <message>
            <source>Saved. Takes effect after the device restarts.</source>
            <translation>Сохранено. Вступит в силу после перезагрузки устройства.</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>Заблокировано</translation>
        </message>
        <message>
            <source>The device already exists.</source>
            <translation>Устройство уже существует.</translation>
        </message>
        <message>
            <source>A device with this name already exists.</source>
            <translation>Устройство с таким именем уже существует.</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>Пользователь не существует.</translation>
        </message>
        <message>
            <source>The group does not exist.</source>
            <translation>Группа не существует.</translation>
        </message>
        <message>
            <source>Could not connect to the server.</source>
            <translation>Не удалось подключиться к серверу.</translation>
        </message>
        <message>
            <source>The device does not exist.</source>
            <translation>Устройство не существует.</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
        <message>
            <source>Not enough memory</source>
            <translation>Недостаточно памяти</translation>
        </message>
        <message>
            <source>Part of the update failed</source>
            <translation>Не удалось обновить часть прошивки</translation>
        </message>
        <message>
            <source>Incompatible firmware</source>
            <translation>Несовместимая прошивка</translation>
        </message>
        <message>
            <source>Invalid Wi-Fi driver</source>
            <translation>Неверный драйвер Wi-Fi</translation>
        </message>
        <message>
            <source>Restart failed: %1</source>
            <translation>Ошибка перезагрузки: %1</translation>
        </message>
        <message>
            <source>The user is locked</source>
            <translation>Пользователь заблокирован</translation>
        </message>
        <message>
            <source>Invalid parameter</source>
            <translation>Неверный параметр</translation>
        </message>
        <message>
            <source>Could not open the file</source>
            <translation>Не удалось открыть файл</translation>
        </message>
        <message>
            <source>This device does not support it.</source>
            <translation>Это устройство этого не поддерживает.</translation>
        </message>
        <message>
            <source>%1 did not answer at %2; the program changed the device's address to %3.</source>
            <translation>Устройство %1 не отвечало по адресу %2; программа сменила его адрес на %3.</translation>
        </message>
        <message>
            <source>%1 has moved from %2 to %3; the program now reaches it there.</source>
            <translation>Устройство %1 перемещено с %2 на %3; теперь программа подключается к нему по новому адресу.</translation>
        </message>
        <message>
            <source>The clock of %1 was set to this computer's time.</source>
            <translation>Часы устройства %1 установлены по времени этого компьютера.</translation>
        </message>
        <message>
            <source>The clock of %1 could not be set.</source>
            <translation>Не удалось установить часы устройства %1.</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; its live video plays again when the device is back.</source>
            <translation>%1: связь с устройством потеряна; видео в реальном времени возобновится, когда устройство снова будет доступно.</translation>
        </message>
        <message>
            <source>The device is restarting.</source>
            <translation>Устройство перезагружается.</translation>
        </message>
        <message>
            <source>%1: the recordings ended with their windows, which closed or show other channels.</source>
            <translation>%1: записи остановлены вместе с окнами — они закрыты или показывают другие каналы.</translation>
        </message>
        <message>
            <source>%1: the device refused the user name or password; its live video plays again once it is logged in with OK in Edit Device.</source>
            <translation>%1: устройство отклонило имя пользователя или пароль; видео в реальном времени возобновится после входа кнопкой «ОК» в окне «Изменить устройство».</translation>
        </message>
        <message>
            <source>%1 does not answer at %2, the address it was given; the search on the local network finds it at %3. The address stays as given.</source>
            <translation>Устройство %1 не отвечает по заданному ему адресу %2; поиск в локальной сети находит его по адресу %3. Адрес оставлен таким, как задан.</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; their live video plays again when the devices are back.</source>
            <translation>%1: связь с устройствами потеряна; видео в реальном времени возобновится, когда устройства снова будут доступны.</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; the recordings go on when the devices are back.</source>
            <translation>%1: связь с устройствами потеряна; записи продолжатся, когда устройства снова будут доступны.</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; the recordings stopped.</source>
            <translation>%1: связь с устройствами потеряна; записи остановлены.</translation>
        </message>
        <message>
            <source>%1 is full: it has no free space beyond its reserve, and overwriting cannot make room there: all its recordings take %2 MB, less than the %3 MB needed, as other files take the space. No recording is deleted and nothing is recorded there (since %4). Free space on it, lower the disk reserve space or choose another disk.</source>
            <translation>Диск %1 заполнен: сверх резерва на нём нет свободного места, и перезапись не может его освободить: все записи на нём занимают %2 МБ, меньше нужных %3 МБ, — место занято другими файлами. Записи не удаляются, и запись на этот диск не ведётся (с %4). Освободите на нём место, уменьшите резерв на диске или выберите другой диск.</translation>
        </message>
        <message>
            <source>%1 is full: it has no free space beyond its reserve, so nothing is recorded there (since %2). Free space on it, lower the disk reserve space or choose another disk.</source>
            <translation>Диск %1 заполнен: сверх резерва на нём нет свободного места, поэтому запись на него не ведётся (с %2). Освободите на нём место, уменьшите резерв на диске или выберите другой диск.</translation>
        </message>
    </context>
    <context>
        <name>CHomeWidget</name>
        <message>
            <source>General Functions</source>
            <translation>Основные функции</translation>
        </message>
        <message>
            <source>Config Manager</source>
            <translation>Управление настройками</translation>
        </message>
        <message>
            <source>Extensions</source>
            <translation>Расширения</translation>
        </message>
    </context>
    <context>
        <name>CInputDialog</name>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Scheme name can't be empty</source>
            <translation>Имя схемы не может быть пустым</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Ввод</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Внимание</translation>
        </message>
        <message>
            <source>A scheme with this name already exists.</source>
            <translation>Схема с таким именем уже существует.</translation>
        </message>
    </context>
    <context>
        <name>CItemProcessbarDelegate</name>
        <message>
            <source>%1 (%2%)</source>
            <comment>a cell's text and its progress</comment>
            <translation>%1 (%2 %)</translation>
        </message>
    </context>
    <context>
        <name>CLoadingWidget</name>
        <message>
            <source>Upgrade</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>Upgrading</source>
            <translation>Обновление</translation>
        </message>
        <message>
            <source>Device %1: upgrade complete</source>
            <translation>Устройство %1: обновление выполнено</translation>
        </message>
        <message>
            <source>Device %1: upgrade failed</source>
            <translation>Устройство %1: ошибка обновления</translation>
        </message>
        <message>
            <source>Sending data</source>
            <translation>Передача данных</translation>
        </message>
    </context>
    <context>
        <name>CLocalSettings</name>
        <message>
            <source>Cloud ID</source>
            <translation>Облачный ID</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoClient</name>
        <message>
            <source>Login</source>
            <translation>Вход в систему</translation>
        </message>
        <message>
            <source>Logout</source>
            <translation>Выход из системы</translation>
        </message>
        <message>
            <source>Start Preview</source>
            <translation>Начать просмотр</translation>
        </message>
        <message>
            <source>Stop Preview</source>
            <translation>Остановить просмотр</translation>
        </message>
        <message>
            <source>Start Record</source>
            <translation>Начать запись</translation>
        </message>
        <message>
            <source>Stop Record</source>
            <translation>Остановить запись</translation>
        </message>
        <message>
            <source>Start Playback</source>
            <translation>Начать воспроизведение</translation>
        </message>
        <message>
            <source>Stop Playback</source>
            <translation>Остановить воспроизведение</translation>
        </message>
        <message>
            <source>Download Record</source>
            <translation>Загрузить запись</translation>
        </message>
        <message>
            <source>Open Sound</source>
            <translation>Включить звук</translation>
        </message>
        <message>
            <source>Close Sound</source>
            <translation>Выключить звук</translation>
        </message>
        <message>
            <source>Start Talk</source>
            <translation>Начать двустороннюю связь</translation>
        </message>
        <message>
            <source>Stop Talk</source>
            <translation>Закончить двустороннюю связь</translation>
        </message>
        <message>
            <source>PTZ Control</source>
            <translation>Управление PTZ</translation>
        </message>
        <message>
            <source>Change Video Color</source>
            <translation>Изменить цвет видео</translation>
        </message>
        <message>
            <source>Save View</source>
            <translation>Сохранить вид</translation>
        </message>
        <message>
            <source>Remove View</source>
            <translation>Удалить вид</translation>
        </message>
        <message>
            <source>Call View</source>
            <translation>Открыть вид</translation>
        </message>
        <message>
            <source>Save Tour Node</source>
            <translation>Сохранить шаг тура</translation>
        </message>
        <message>
            <source>Remove Tour Node</source>
            <translation>Удалить шаг тура</translation>
        </message>
        <message>
            <source>Call Tour</source>
            <translation>Запустить тур</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Тип:</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Устройство</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>Operation Log</source>
            <translation>Журнал действий</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>No logs</source>
            <translation>Записей нет</translation>
        </message>
        <message>
            <source>Local Playback</source>
            <translation>Локальное воспроизведение</translation>
        </message>
        <message>
            <source>Device Playback</source>
            <translation>Воспроизведение с устройства</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Вручную</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Обычная</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>Начало:</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>Конец:</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>Время начала позже времени окончания.</translation>
        </message>
        <message>
            <source>Stream type: main stream</source>
            <translation>Тип потока: основной</translation>
        </message>
        <message>
            <source>Stream type: sub stream</source>
            <translation>Тип потока: дополнительный</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>View name: %1</source>
            <translation>Вид: %1</translation>
        </message>
        <message>
            <source>Failed, folder not writable: %1</source>
            <translation>Не удалось, папка недоступна для записи: %1</translation>
        </message>
        <message>
            <source>Failed, not supported: %1</source>
            <translation>Не удалось, устройство это не поддерживает: %1</translation>
        </message>
        <message>
            <source>Failed, channel busy: %1</source>
            <translation>Не удалось, канал занят загрузкой: %1</translation>
        </message>
        <message>
            <source>Failed, download stalled: %1</source>
            <translation>Не удалось, загрузка прервалась: %1</translation>
        </message>
        <message>
            <source>Failed: %1</source>
            <translation>Не удалось: %1</translation>
        </message>
        <message>
            <source>Set Device Time</source>
            <translation>Установка времени устройства</translation>
        </message>
        <message>
            <source>Set at login</source>
            <translation>Установлено при подключении</translation>
        </message>
        <message>
            <source>Record Disk Full</source>
            <translation>Диск для записи заполнен</translation>
        </message>
        <message>
            <source>Cannot Overwrite</source>
            <translation>Перезапись невозможна</translation>
        </message>
        <message>
            <source>Manual, record disk full</source>
            <translation>Вручную, диск для записи заполнен</translation>
        </message>
        <message>
            <source>Regular, record disk full</source>
            <translation>Обычная, диск для записи заполнен</translation>
        </message>
        <message>
            <source>Manual, no record disk</source>
            <translation>Вручную, нет диска для записи</translation>
        </message>
        <message>
            <source>Regular, no record disk</source>
            <translation>Обычная, нет диска для записи</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoDevice</name>
        <message>
            <source>Shut Down</source>
            <translation>Выключение</translation>
        </message>
        <message>
            <source>Time Changed</source>
            <translation>Время изменено</translation>
        </message>
        <message>
            <source>Modify Time</source>
            <translation>Изменение времени</translation>
        </message>
        <message>
            <source>Recover Time</source>
            <translation>Восстановление времени</translation>
        </message>
        <message>
            <source>NTP</source>
            <translation>NTP</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Очистка журнала</translation>
        </message>
        <message>
            <source>Reboot</source>
            <translation>Перезагрузка</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Обновление ПО</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Обновление</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>Установка времени</translation>
        </message>
        <message>
            <source>Save System State</source>
            <translation>Сохранение состояния</translation>
        </message>
        <message>
            <source>Disk Changed</source>
            <translation>Диск заменён</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>Ошибка диска</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Вход в систему</translation>
        </message>
        <message>
            <source>Logout</source>
            <translation>Выход из системы</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Восстановление</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>Добавление пользователя</translation>
        </message>
        <message>
            <source>Modify User</source>
            <translation>Изменение пользователя</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>Удаление пользователя</translation>
        </message>
        <message>
            <source>Modify Password</source>
            <translation>Смена пароля</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>Добавление группы</translation>
        </message>
        <message>
            <source>Delete Group</source>
            <translation>Удаление группы</translation>
        </message>
        <message>
            <source>Modify Group</source>
            <translation>Изменение группы</translation>
        </message>
        <message>
            <source>File Access Error</source>
            <translation>Ошибка доступа к файлу</translation>
        </message>
        <message>
            <source>File Search</source>
            <translation>Поиск файлов</translation>
        </message>
        <message>
            <source>File Access</source>
            <translation>Доступ к файлу</translation>
        </message>
        <message>
            <source>Manual Record</source>
            <translation>Запись вручную</translation>
        </message>
        <message>
            <source>Close Record</source>
            <translation>Запись остановлена</translation>
        </message>
        <message>
            <source>Event Start</source>
            <translation>Начало события</translation>
        </message>
        <message>
            <source>Event Stop</source>
            <translation>Конец события</translation>
        </message>
        <message>
            <source>Event Latch</source>
            <translation>Фиксация события</translation>
        </message>
        <message>
            <source>Local Alarm</source>
            <translation>Локальная тревога</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Loss Detect</source>
            <translation>Потеря видео</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Video Split</source>
            <translation>Разбиение видео</translation>
        </message>
        <message>
            <source>Storage Failure</source>
            <translation>Сбой накопителя</translation>
        </message>
        <message>
            <source>IP Conflict</source>
            <translation>Конфликт IP</translation>
        </message>
        <message>
            <source>GUI</source>
            <translation>Интерфейс</translation>
        </message>
        <message>
            <source>Video Widget</source>
            <translation>Окно видео</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>Цвет видео</translation>
        </message>
        <message>
            <source>OSD Info</source>
            <translation>Надписи OSD</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>Начало:</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>Конец:</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Тип:</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>Имя устройства:</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>Check Time</source>
            <translation>Сверка времени</translation>
        </message>
        <message>
            <source>Server Error</source>
            <translation>Ошибка сервера</translation>
        </message>
        <message>
            <source>Save Config</source>
            <translation>Сохранение настроек</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>There is no device!</source>
            <translation>Нет устройств!</translation>
        </message>
        <message>
            <source>No logs</source>
            <translation>Записей нет</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Общие настройки</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>Регион</translation>
        </message>
        <message>
            <source>RS485</source>
            <translation>RS485</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Снимки</translation>
        </message>
        <message>
            <source>Abnormal</source>
            <translation>Аварийное выключение</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Резервное копирование</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Загрузка</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Система</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Storage</source>
            <translation>Хранение</translation>
        </message>
        <message>
            <source>Alarm Events</source>
            <translation>Тревоги</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Пользователи</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Файлы</translation>
        </message>
        <message>
            <source>NAT Server</source>
            <translation>Сервер NAT</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>Диск заполнен</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>Network Down</source>
            <translation>Обрыв сети</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>DNS</source>
            <translation>DNS</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>Воспроизведение</translation>
        </message>
        <message>
            <source>DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>Тревожный выход</translation>
        </message>
        <message>
            <source>Static Encoding Parameters</source>
            <translation>Постоянные параметры кодирования</translation>
        </message>
        <message>
            <source>Static Encoding Parameters (v2)</source>
            <translation>Постоянные параметры кодирования (v2)</translation>
        </message>
        <message>
            <source>Encoding</source>
            <translation>Кодирование</translation>
        </message>
        <message>
            <source>DDNS</source>
            <translation>DDNS</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Электронная почта</translation>
        </message>
        <message>
            <source>PPPoE</source>
            <translation>PPPoE</translation>
        </message>
        <message>
            <source>Wi-Fi</source>
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <source>NAT</source>
            <translation>NAT</translation>
        </message>
        <message>
            <source>Parameters</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Remote Devices</source>
            <translation>Удалённые устройства</translation>
        </message>
        <message>
            <source>Video Analysis</source>
            <translation>Видеоаналитика</translation>
        </message>
        <message>
            <source>3G Network</source>
            <translation>Сеть 3G</translation>
        </message>
        <message>
            <source>Alarm Server</source>
            <translation>Сервер тревог</translation>
        </message>
        <message>
            <source>Decoding Parameters</source>
            <translation>Параметры декодирования</translation>
        </message>
        <message>
            <source>Data Exchange</source>
            <translation>Обмен данными</translation>
        </message>
        <message>
            <source>Network Alarm</source>
            <translation>Сетевая тревога</translation>
        </message>
        <message>
            <source>PTZ Alarm Protocol</source>
            <translation>Протокол тревог PTZ</translation>
        </message>
        <message>
            <source>Accounts Restored Manually</source>
            <translation>Учётные записи восстановлены вручную</translation>
        </message>
        <message>
            <source>User Mapping</source>
            <translation>Сопоставление пользователей</translation>
        </message>
        <message>
            <source>Setup Wizard</source>
            <translation>Мастер настройки</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>Часовой пояс</translation>
        </message>
        <message>
            <source>Video Output</source>
            <translation>Видеовыход</translation>
        </message>
        <message>
            <source>Plate Recognition</source>
            <translation>Распознавание номеров</translation>
        </message>
        <message>
            <source>Extra Parameters</source>
            <translation>Дополнительные параметры</translation>
        </message>
        <message>
            <source>FTP Auto Upload</source>
            <translation>Автовыгрузка на FTP</translation>
        </message>
        <message>
            <source>Serial Data Channel</source>
            <translation>Прозрачный канал COM-порта</translation>
        </message>
        <message>
            <source>Time Restored</source>
            <translation>Время восстановлено</translation>
        </message>
        <message>
            <source>Update Failed</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Штатное</translation>
        </message>
        <message>
            <source>Storage Device Error</source>
            <translation>Ошибка накопителя</translation>
        </message>
        <message>
            <source>The user is locked!</source>
            <translation>Пользователь заблокирован!</translation>
        </message>
        <message>
            <source>The IP address is blocked!</source>
            <translation>IP-адрес в чёрном списке!</translation>
        </message>
        <message>
            <source>The user is logged in already!</source>
            <translation>Пользователь уже вошёл в систему!</translation>
        </message>
        <message>
            <source>Reading a File Failed</source>
            <translation>Ошибка чтения файла</translation>
        </message>
        <message>
            <source>Writing a File Failed</source>
            <translation>Ошибка записи файла</translation>
        </message>
        <message>
            <source>Deleting a File Failed</source>
            <translation>Ошибка удаления файла</translation>
        </message>
        <message>
            <source>Search of All Records</source>
            <translation>Поиск всех записей</translation>
        </message>
        <message>
            <source>Search of Alarm Records</source>
            <translation>Поиск тревожных записей</translation>
        </message>
        <message>
            <source>Search of Manual Records</source>
            <translation>Поиск ручных записей</translation>
        </message>
        <message>
            <source>Search of Detection Records</source>
            <translation>Поиск записей по детекции</translation>
        </message>
        <message>
            <source>Reboot to Update the Host Address</source>
            <translation>Перезагрузка для обновления IP узла</translation>
        </message>
        <message>
            <source>Host Address Updated</source>
            <translation>Обновление IP узла</translation>
        </message>
        <message>
            <source>Registration State Changed</source>
            <translation>Смена состояния регистрации</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>Чтение и запись</translation>
        </message>
        <message>
            <source>Read Only</source>
            <translation>Только чтение</translation>
        </message>
        <message>
            <source>Redundant</source>
            <translation>Резервный</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Успешно</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>основной</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>дополнительный</translation>
        </message>
        <message>
            <source>[%1] %2</source>
            <translation>[%1] %2</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <comment>a configuration and its stream</comment>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>[%1] %2, channel %3</source>
            <translation>[%1] %2, канал %3</translation>
        </message>
        <message>
            <source>[%1] %2 %3</source>
            <translation>[%1] %2 %3</translation>
        </message>
        <message>
            <source>[Record] %1</source>
            <translation>[Запись] %1</translation>
        </message>
        <message>
            <source>Disk Setup</source>
            <translation>Настройка диска</translation>
        </message>
        <message>
            <source>Clear Disk</source>
            <translation>Очистка диска</translation>
        </message>
        <message>
            <source>Scheduled Recording</source>
            <translation>Запись по расписанию</translation>
        </message>
        <message>
            <source>Manual Alarm</source>
            <translation>Ручная тревога</translation>
        </message>
        <message>
            <source>Low Storage Space</source>
            <translation>Мало места</translation>
        </message>
        <message>
            <source>No Storage Device</source>
            <translation>Накопитель отсутствует</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>Время начала позже времени окончания.</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoWidget</name>
        <message>
            <source>Client</source>
            <translation>Клиент</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Устройство</translation>
        </message>
    </context>
    <context>
        <name>CLoginDlg</name>
        <message>
            <source>Local</source>
            <translation>Локальная</translation>
        </message>
        <message>
            <source>Cloud</source>
            <translation>Облако</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>Платформа</translation>
        </message>
        <message>
            <source>ARSP</source>
            <translation>ARSP</translation>
        </message>
        <message>
            <source>Register</source>
            <translation>Регистрация</translation>
        </message>
        <message>
            <source>Account Type:</source>
            <translation>Тип учётной записи:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Пароль:</translation>
        </message>
        <message>
            <source>Remember Password</source>
            <translation>Запомнить пароль</translation>
        </message>
        <message>
            <source>Don't have an account?</source>
            <translation>Нет учётной записи?</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Войти</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Выход</translation>
        </message>
        <message>
            <source>LICENSE</source>
            <translation>Лицензия</translation>
        </message>
        <message>
            <source>User Name:</source>
            <translation>Пользователь:</translation>
        </message>
        <message>
            <source>Login failed: enter a user name.</source>
            <translation>Не удалось войти: введите имя пользователя.</translation>
        </message>
    </context>
    <context>
        <name>CMainTab</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>CMainTabBar</name>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Do you want to restart this application immediately?</source>
            <translation>Перезапустить программу сейчас?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Развернуть</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>A new version is available. Click to download.</source>
            <translation>Вышла новая версия. Нажмите, чтобы загрузить.</translation>
        </message>
        <message>
            <source>Drag out into a window of its own</source>
            <translation>Вынести в окно</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Стандартная</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Светлая</translation>
        </message>
        <message>
            <source>Change Skin</source>
            <translation>Сменить оформление</translation>
        </message>
    </context>
    <context>
        <name>CMapImageItem</name>
        <message>
            <source>Map: %1</source>
            <translation>Карта: %1</translation>
        </message>
    </context>
    <context>
        <name>CMapScene</name>
        <message>
            <source>Could not load the picture from %1.</source>
            <translation>Не удалось загрузить изображение из %1.</translation>
        </message>
    </context>
    <context>
        <name>CModelManager</name>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>IP/Port</source>
            <translation>IP/порт</translation>
        </message>
        <message>
            <source>Vendor</source>
            <translation>Производитель</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Действие</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Processing Status</source>
            <translation>Состояние обработки</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>Тип тревоги</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Устройство</translation>
        </message>
        <message>
            <source>Plan Name</source>
            <translation>Имя плана</translation>
        </message>
        <message>
            <source>Plan Description</source>
            <translation>Описание плана</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>Имя устройства</translation>
        </message>
        <message>
            <source>Device Status</source>
            <translation>Состояние устройства</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>Тип устройства</translation>
        </message>
        <message>
            <source>Upgrade Progress</source>
            <translation>Ход обновления</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>Результат</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>Default Group</source>
            <translation>Группа по умолчанию</translation>
        </message>
        <message>
            <source>Not Available</source>
            <translation>Недоступно</translation>
        </message>
        <message>
            <source>Not Connected</source>
            <translation>Не подключено</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>Не в сети</translation>
        </message>
        <message>
            <source>DH</source>
            <translation>DH</translation>
        </message>
        <message>
            <source>JC</source>
            <translation>JC</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>Потеря видео</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Video Blind</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>Ошибка диска</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>Обработано</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>Канал %1</translation>
        </message>
        <message>
            <source>External Alarm</source>
            <translation>Внешняя тревога</translation>
        </message>
        <message>
            <source>Video Analysis</source>
            <translation>Видеоанализ</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>Диск заполнен</translation>
        </message>
        <message>
            <source>%1: unknown state</source>
            <translation>%1: состояние неизвестно</translation>
        </message>
        <message>
            <source>%1: started</source>
            <translation>%1: начало</translation>
        </message>
        <message>
            <source>%1: ended</source>
            <translation>%1: конец</translation>
        </message>
        <message>
            <source>Unprocessed</source>
            <translation>Не обработано</translation>
        </message>
        <message>
            <source>ONVIF</source>
            <translation>ONVIF</translation>
        </message>
    </context>
    <context>
        <name>CModifyIPWidget</name>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Шлюз</translation>
        </message>
        <message>
            <source>admin</source>
            <translation>admin</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Маска подсети</translation>
        </message>
        <message>
            <source>The device now has the address %1:%2.</source>
            <translation>Новый адрес устройства: %1:%2.</translation>
        </message>
        <message>
            <source>The port must be from 1 to 65535.</source>
            <translation>Порт должен быть от 1 до 65535.</translation>
        </message>
    </context>
    <context>
        <name>CMonitorToolBar</name>
        <message>
            <source>More</source>
            <translation>Ещё</translation>
        </message>
    </context>
    <context>
        <name>CMonitorWidget</name>
        <message>
            <source>Video Proportion</source>
            <translation>Пропорции видео</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Исходные</translation>
        </message>
        <message>
            <source>4:3</source>
            <translation>4:3</translation>
        </message>
        <message>
            <source>16:9</source>
            <translation>16:9</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>Снимок</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Звук</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>Цвет видео</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Ceiling %1</source>
            <translation>Потолок, %1</translation>
        </message>
        <message>
            <source>Wall %1</source>
            <translation>Стена, %1</translation>
        </message>
        <message>
            <source>Fisheye Mode</source>
            <translation>Режим «рыбий глаз»</translation>
        </message>
    </context>
    <context>
        <name>CMyCloudWidget</name>
        <message>
            <source>Server Address</source>
            <translation>Адрес сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>My Cloud</source>
            <translation>Моё облако</translation>
        </message>
    </context>
    <context>
        <name>CNet3GConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>АВТО</translation>
        </message>
        <message>
            <source>TD-SCDMA</source>
            <translation>TD-SCDMA</translation>
        </message>
        <message>
            <source>WCDMA</source>
            <translation>WCDMA</translation>
        </message>
        <message>
            <source>CDMA1X</source>
            <translation>CDMA1X</translation>
        </message>
        <message>
            <source>GPRS</source>
            <translation>GPRS</translation>
        </message>
        <message>
            <source>EVDO</source>
            <translation>EVDO</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>AP</source>
            <translation>AP</translation>
        </message>
        <message>
            <source>Dial Num</source>
            <translation>Номер дозвона</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
    </context>
    <context>
        <name>CNetARSPConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>DDNS Type</source>
            <translation>Тип DDNS</translation>
        </message>
        <message>
            <source>Domain</source>
            <translation>Домен</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>Адрес сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
        <message>
            <source>Update Interval</source>
            <translation>Интервал обновления</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
    </context>
    <context>
        <name>CNetAlarmCenterConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Alarm Report</source>
            <translation>Отправка тревог</translation>
        </message>
        <message>
            <source>Log Report</source>
            <translation>Отправка журнала</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>Адрес сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
    </context>
    <context>
        <name>CNetDASConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>Адрес сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
    </context>
    <context>
        <name>CNetDDNSConfig</name>
        <message>
            <source>DDNS Type</source>
            <translation>Тип DDNS</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Domain</source>
            <translation>Домен</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
    </context>
    <context>
        <name>CNetDHCPConfig</name>
        <message>
            <source>DHCP Settings</source>
            <translation>Настройка DHCP</translation>
        </message>
    </context>
    <context>
        <name>CNetDomainServerSetConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Server Name</source>
            <translation>Имя сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Heartbeat Interval</source>
            <translation>Интервал keep-alive</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
    </context>
    <context>
        <name>CNetEmailConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Проверить</translation>
        </message>
        <message>
            <source>SMTP Server</source>
            <translation>Сервер SMTP</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>Отправитель</translation>
        </message>
        <message>
            <source>Recipient</source>
            <translation>Получатель</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>Проверка…</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>This server requires a secure connection</source>
            <translation>Сервер требует защищённого подключения</translation>
        </message>
        <message>
            <source>Test passed.</source>
            <translation>Проверка пройдена.</translation>
        </message>
        <message>
            <source>Could not connect to the server.</source>
            <translation>Не удалось подключиться к серверу.</translation>
        </message>
        <message>
            <source>Check failed.</source>
            <translation>Проверка не пройдена.</translation>
        </message>
    </context>
    <context>
        <name>CNetFTPConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>Адрес сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
        <message>
            <source>Anonymous</source>
            <translation>Анонимный вход</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>MB</source>
            <translation>МБ</translation>
        </message>
        <message>
            <source>Remote Path</source>
            <translation>Удалённый путь</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Max File Size</source>
            <translation>Макс. размер файла</translation>
        </message>
    </context>
    <context>
        <name>CNetIPFiliter</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Restrict Type</source>
            <translation>Тип ограничения</translation>
        </message>
        <message>
            <source>Black list</source>
            <translation>Чёрный список</translation>
        </message>
        <message>
            <source>White list</source>
            <translation>Белый список</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>The list is full!</source>
            <translation>Список заполнен!</translation>
        </message>
        <message>
            <source>Please select one item!</source>
            <translation>Выберите элемент!</translation>
        </message>
        <message>
            <source>Enter an IP address</source>
            <translation>Введите IP-адрес</translation>
        </message>
        <message>
            <source>That is the device's own IP address!</source>
            <translation>Это IP самого устройства!</translation>
        </message>
        <message>
            <source>The IP address is in the block list!</source>
            <translation>IP уже есть в чёрном списке!</translation>
        </message>
        <message>
            <source>The IP address is in the trusted list!</source>
            <translation>IP уже есть в белом списке!</translation>
        </message>
    </context>
    <context>
        <name>CNetKeyBoardConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>Протокол</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Адрес</translation>
        </message>
        <message>
            <source>Transfer Protocol</source>
            <translation>Протокол передачи</translation>
        </message>
    </context>
    <context>
        <name>CNetLocalSDKPlatformConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>ISP_AUTO</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>ISP_TELCOM</source>
            <translation>China Telecom</translation>
        </message>
        <message>
            <source>ISP_UNIONCOM</source>
            <translation>China Unicom</translation>
        </message>
        <message>
            <source>ISP_CNC</source>
            <translation>China Netcom</translation>
        </message>
        <message>
            <source>ISP_MOBILE</source>
            <translation>China Mobile</translation>
        </message>
        <message>
            <source>ISP_USER</source>
            <translation>Свой</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Media Mode</source>
            <translation>Режим медиа</translation>
        </message>
        <message>
            <source>Playback Mode</source>
            <translation>Режим воспроизведения</translation>
        </message>
        <message>
            <source>ISP</source>
            <translation>Оператор связи</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>Имя устройства</translation>
        </message>
        <message>
            <source>Domain ID</source>
            <translation>ID домена</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Network Service</source>
            <translation>Сетевые службы</translation>
        </message>
    </context>
    <context>
        <name>CNetMobileConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
    </context>
    <context>
        <name>CNetMultiCast</name>
        <message>
            <source>Multicast</source>
            <translation>Многоадресная рассылка</translation>
        </message>
    </context>
    <context>
        <name>CNetNTPConfig</name>
        <message>
            <source>GMT+00:00</source>
            <translation>GMT+00:00</translation>
        </message>
        <message>
            <source>GMT+01:00</source>
            <translation>GMT+01:00</translation>
        </message>
        <message>
            <source>GMT+02:00</source>
            <translation>GMT+02:00</translation>
        </message>
        <message>
            <source>GMT+03:00</source>
            <translation>GMT+03:00</translation>
        </message>
        <message>
            <source>GMT+03:30</source>
            <translation>GMT+03:30</translation>
        </message>
        <message>
            <source>GMT+04:00</source>
            <translation>GMT+04:00</translation>
        </message>
        <message>
            <source>GMT+04:30</source>
            <translation>GMT+04:30</translation>
        </message>
        <message>
            <source>GMT+05:00</source>
            <translation>GMT+05:00</translation>
        </message>
        <message>
            <source>GMT+05:30</source>
            <translation>GMT+05:30</translation>
        </message>
        <message>
            <source>GMT+05:45</source>
            <translation>GMT+05:45</translation>
        </message>
        <message>
            <source>GMT+06:00</source>
            <translation>GMT+06:00</translation>
        </message>
        <message>
            <source>GMT+06:30</source>
            <translation>GMT+06:30</translation>
        </message>
        <message>
            <source>GMT+07:00</source>
            <translation>GMT+07:00</translation>
        </message>
        <message>
            <source>GMT+08:00</source>
            <translation>GMT+08:00</translation>
        </message>
        <message>
            <source>GMT+09:00</source>
            <translation>GMT+09:00</translation>
        </message>
        <message>
            <source>GMT+09:30</source>
            <translation>GMT+09:30</translation>
        </message>
        <message>
            <source>GMT+10:00</source>
            <translation>GMT+10:00</translation>
        </message>
        <message>
            <source>GMT+11:00</source>
            <translation>GMT+11:00</translation>
        </message>
        <message>
            <source>GMT+12:00</source>
            <translation>GMT+12:00</translation>
        </message>
        <message>
            <source>GMT+13:00</source>
            <translation>GMT+13:00</translation>
        </message>
        <message>
            <source>GMT-01:00</source>
            <translation>GMT-01:00</translation>
        </message>
        <message>
            <source>GMT-02:00</source>
            <translation>GMT-02:00</translation>
        </message>
        <message>
            <source>GMT-03:00</source>
            <translation>GMT-03:00</translation>
        </message>
        <message>
            <source>GMT-03:30</source>
            <translation>GMT-03:30</translation>
        </message>
        <message>
            <source>GMT-04:00</source>
            <translation>GMT-04:00</translation>
        </message>
        <message>
            <source>GMT-05:00</source>
            <translation>GMT-05:00</translation>
        </message>
        <message>
            <source>GMT-06:00</source>
            <translation>GMT-06:00</translation>
        </message>
        <message>
            <source>GMT-07:00</source>
            <translation>GMT-07:00</translation>
        </message>
        <message>
            <source>GMT-08:00</source>
            <translation>GMT-08:00</translation>
        </message>
        <message>
            <source>GMT-09:00</source>
            <translation>GMT-09:00</translation>
        </message>
        <message>
            <source>GMT-10:00</source>
            <translation>GMT-10:00</translation>
        </message>
        <message>
            <source>GMT-11:00</source>
            <translation>GMT-11:00</translation>
        </message>
        <message>
            <source>GMT-12:00</source>
            <translation>GMT-12:00</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Адрес</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>Часовой пояс</translation>
        </message>
        <message>
            <source>Update Interval</source>
            <translation>Интервал обновления</translation>
        </message>
        <message>
            <source>min</source>
            <translation>мин</translation>
        </message>
    </context>
    <context>
        <name>CNetPMSConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>Адрес сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
        <message>
            <source>MaxSub</source>
            <translation>Макс. подписок</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Box ID</source>
            <translation>ID блока</translation>
        </message>
    </context>
    <context>
        <name>CNetPPOEConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
    </context>
    <context>
        <name>CNetPhoneConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Phone Number 1</source>
            <translation>Телефон 1</translation>
        </message>
        <message>
            <source>Phone Number 2</source>
            <translation>Телефон 2</translation>
        </message>
        <message>
            <source>Phone Number 3</source>
            <translation>Телефон 3</translation>
        </message>
        <message>
            <source>Send Times</source>
            <translation>Число отправок</translation>
        </message>
    </context>
    <context>
        <name>CNetPhoneMultiMediaMsgConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Phone Number 1</source>
            <translation>Телефон 1</translation>
        </message>
        <message>
            <source>Phone Number 2</source>
            <translation>Телефон 2</translation>
        </message>
        <message>
            <source>Phone Number 3</source>
            <translation>Телефон 3</translation>
        </message>
        <message>
            <source>Gateway Domain</source>
            <translation>Домен шлюза</translation>
        </message>
        <message>
            <source>Gateway Port</source>
            <translation>Порт шлюза</translation>
        </message>
        <message>
            <source>MMSC Domain</source>
            <translation>Домен MMSC</translation>
        </message>
        <message>
            <source>MMSC Port</source>
            <translation>Порт MMSC</translation>
        </message>
    </context>
    <context>
        <name>CNetRTSPConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
    </context>
    <context>
        <name>CNetSPVMNConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Тревога</translation>
        </message>
        <message>
            <source>Server Serial No.</source>
            <translation>Серийный номер сервера</translation>
        </message>
        <message>
            <source>Server DNS</source>
            <translation>DNS сервера</translation>
        </message>
        <message>
            <source>Server IP</source>
            <translation>IP сервера</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>Порт сервера</translation>
        </message>
        <message>
            <source>Device No.</source>
            <translation>Номер устройства</translation>
        </message>
        <message>
            <source>Registration Password</source>
            <translation>Пароль регистрации</translation>
        </message>
        <message>
            <source>Local Server</source>
            <translation>Локальная служба</translation>
        </message>
        <message>
            <source>Registration Validity</source>
            <translation>Срок регистрации</translation>
        </message>
        <message>
            <source>Heartbeat</source>
            <translation>Интервал keep-alive</translation>
        </message>
        <message>
            <source>Channel Serial No.</source>
            <translation>Серийный номер канала</translation>
        </message>
        <message>
            <source>Alarm Level</source>
            <translation>Уровень тревоги</translation>
        </message>
        <message>
            <source>Alarm Serial No.</source>
            <translation>Серийный номер тревоги</translation>
        </message>
    </context>
    <context>
        <name>CNetTCPIPConfig</name>
        <message>
            <source>Enable DHCP</source>
            <translation>Включить DHCP</translation>
        </message>
        <message>
            <source>TCP Port</source>
            <translation>Порт TCP</translation>
        </message>
        <message>
            <source>Enable High Speed Download</source>
            <translation>Включить быструю загрузку</translation>
        </message>
        <message>
            <source>Wired Interface</source>
            <translation>Проводной интерфейс</translation>
        </message>
        <message>
            <source>Adaptive</source>
            <translation>Адаптивно</translation>
        </message>
        <message>
            <source>IP address error</source>
            <translation>Неверный IP-адрес</translation>
        </message>
        <message>
            <source>Gateway address error</source>
            <translation>Неверный адрес шлюза</translation>
        </message>
        <message>
            <source>DNS address error</source>
            <translation>Неверный адрес DNS</translation>
        </message>
        <message>
            <source>RTSP Port</source>
            <translation>Порт RTSP</translation>
        </message>
        <message>
            <source>Port Conflict</source>
            <translation>Конфликт портов</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>Интерфейс</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Шлюз</translation>
        </message>
        <message>
            <source>Primary DNS</source>
            <translation>Основной DNS</translation>
        </message>
        <message>
            <source>Secondary DNS</source>
            <translation>Запасной DNS</translation>
        </message>
        <message>
            <source>MAC Address</source>
            <translation>MAC-адрес</translation>
        </message>
        <message>
            <source>Network Transmission Policy</source>
            <translation>Политика передачи</translation>
        </message>
        <message>
            <source>Quality First</source>
            <translation>Приоритет качества</translation>
        </message>
        <message>
            <source>Fluency First</source>
            <translation>Приоритет плавности</translation>
        </message>
        <message>
            <source>Transmission</source>
            <translation>Передача</translation>
        </message>
        <message>
            <source>%1 and %2 are the same</source>
            <translation>Совпадают значения: %1 и %2</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Маска подсети</translation>
        </message>
        <message>
            <source>ONVIF Port</source>
            <translation>Порт ONVIF</translation>
        </message>
        <message>
            <source>HTTP Port</source>
            <translation>Порт HTTP</translation>
        </message>
        <message>
            <source>Invalid subnet mask</source>
            <translation>Неверная маска подсети</translation>
        </message>
    </context>
    <context>
        <name>CNetUPNPConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Tcp Port</source>
            <translation>Порт TCP</translation>
        </message>
        <message>
            <source>Mobile Port</source>
            <translation>Мобильный порт</translation>
        </message>
        <message>
            <source>Make sure UPNP is running on rounter,before using this.</source>
            <translation>Перед использованием убедитесь, что на маршрутизаторе включён UPnP.</translation>
        </message>
        <message>
            <source>UPNP Tip</source>
            <translation>Примечание об UPnP</translation>
        </message>
        <message>
            <source>HTTP Port</source>
            <translation>Порт HTTP</translation>
        </message>
    </context>
    <context>
        <name>CNetVPNConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Адрес</translation>
        </message>
        <message>
            <source>Server Name</source>
            <translation>Имя сервера</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
    </context>
    <context>
        <name>CNetWifiConfig</name>
        <message>
            <source>SSID</source>
            <translation>SSID</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Сигнал</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>HEX</translation>
        </message>
        <message>
            <source>ASCII</source>
            <translation>ASCII</translation>
        </message>
        <message>
            <source>Key Type</source>
            <translation>Тип ключа</translation>
        </message>
        <message>
            <source>PPPoE Password</source>
            <translation>Пароль PPPoE</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>Хороший</translation>
        </message>
        <message>
            <source>Excellent</source>
            <translation>Отличный</translation>
        </message>
        <message>
            <source>Authentication</source>
            <translation>Аутентификация</translation>
        </message>
        <message>
            <source>Encryption Type</source>
            <translation>Тип шифрования</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Маска подсети</translation>
        </message>
        <message>
            <source>Default Gateway</source>
            <translation>Основной шлюз</translation>
        </message>
        <message>
            <source>Very Weak</source>
            <translation>Очень слабый</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>Слабый</translation>
        </message>
        <message>
            <source>Very Good</source>
            <translation>Очень хороший</translation>
        </message>
        <message>
            <source>No Signal</source>
            <translation>Нет сигнала</translation>
        </message>
        <message>
            <source>Setting the gateway failed!</source>
            <translation>Не удалось задать шлюз!</translation>
        </message>
    </context>
    <context>
        <name>CNetZarnCloudConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>MTU</source>
            <translation>MTU</translation>
        </message>
        <message>
            <source>Bytes</source>
            <translation>байт</translation>
        </message>
        <message>
            <source>Cloud Settings</source>
            <translation>Облако</translation>
        </message>
    </context>
    <context>
        <name>CNetZezEzaConfig</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
        <message>
            <source>AddressTips</source>
            <translation>Примечание об адресе</translation>
        </message>
        <message>
            <source>PortTips</source>
            <translation>Примечание о порте</translation>
        </message>
        <message>
            <source>Main Address</source>
            <translation>Основной адрес</translation>
        </message>
        <message>
            <source>Main Port</source>
            <translation>Основной порт</translation>
        </message>
        <message>
            <source>Extra Address</source>
            <translation>Запасной адрес</translation>
        </message>
        <message>
            <source>Extra Port</source>
            <translation>Запасной порт</translation>
        </message>
    </context>
    <context>
        <name>CNetworkConfig</name>
        <message>
            <source>TCP/IP</source>
            <translation>TCP/IP</translation>
        </message>
        <message>
            <source>DAS</source>
            <translation>DAS</translation>
        </message>
        <message>
            <source>Cloud</source>
            <translation>Облако</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>Эл. почта</translation>
        </message>
        <message>
            <source>FTP</source>
            <translation>FTP</translation>
        </message>
        <message>
            <source>DDNS</source>
            <translation>DDNS</translation>
        </message>
        <message>
            <source>RTSP</source>
            <translation>RTSP</translation>
        </message>
        <message>
            <source>PPPoE</source>
            <translation>PPPoE</translation>
        </message>
    </context>
    <context>
        <name>CNewPlanLinkage</name>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>Тревожный выход</translation>
        </message>
    </context>
    <context>
        <name>CNewPlanLinkageChannel</name>
        <message>
            <source>Linkage Channel</source>
            <translation>Связанный канал</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Предустановка</translation>
        </message>
        <message>
            <source>Remaining time(s)</source>
            <translation>Осталось (с)</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Действие</translation>
        </message>
    </context>
    <context>
        <name>CNewPlanSource</name>
        <message>
            <source>Alarm Type</source>
            <translation>Тип тревоги</translation>
        </message>
        <message>
            <source>Null</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Cameca Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Vdieo Loss</source>
            <translation>Потеря видео</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>Диск заполнен</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>Ошибка диска</translation>
        </message>
        <message>
            <source>External</source>
            <translation>Внешняя тревога</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Имя канала</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Действие</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>Потеря видео</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
    </context>
    <context>
        <name>CNewTitle</name>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Change Skin</source>
            <translation>Сменить оформление</translation>
        </message>
    </context>
    <context>
        <name>COstrelMainWidget</name>
        <message>
            <source>Monitor</source>
            <translation>Наблюдение</translation>
        </message>
        <message>
            <source>Device Manager</source>
            <translation>Устройства</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>Архив</translation>
        </message>
        <message>
            <source>Record Settings</source>
            <translation>Настройки записи</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>Журнал</translation>
        </message>
        <message>
            <source>Alarm Info</source>
            <translation>Список тревог</translation>
        </message>
        <message>
            <source>Device Config</source>
            <translation>Настройка устройств</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>Настройка тревог</translation>
        </message>
        <message>
            <source>Tour Config</source>
            <translation>Настройка туров</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>Пользователи</translation>
        </message>
        <message>
            <source>System Config</source>
            <translation>Настройки системы</translation>
        </message>
        <message>
            <source>Map</source>
            <translation>Карта</translation>
        </message>
        <message>
            <source>Decoder</source>
            <translation>Декодер</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Резервное копирование</translation>
        </message>
        <message>
            <source>Batch Upgrade</source>
            <translation>Пакетное обновление</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Главная</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <comment>live page and its number</comment>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>Нет прав.</translation>
        </message>
    </context>
    <context>
        <name>COtherToolFunctionConfig</name>
        <message>
            <source>Upgrade</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Local Upgrade:</source>
            <translation>Обновление из файла:</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Online Upgrade:</source>
            <translation>Обновление по сети:</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>Автообслуживание</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Никогда</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>At</source>
            <translation>в</translation>
        </message>
        <message>
            <source>Import and Export</source>
            <translation>Импорт и экспорт</translation>
        </message>
        <message>
            <source>Export Config File</source>
            <translation>Экспорт файла настроек</translation>
        </message>
        <message>
            <source>Import Config File</source>
            <translation>Импорт файла настроек</translation>
        </message>
        <message>
            <source>Cfg (*.cfg)</source>
            <translation>Настройки (*.cfg)</translation>
        </message>
        <message>
            <source>Upgrade File</source>
            <translation>Файл обновления</translation>
        </message>
        <message>
            <source>Bin (*.bin)</source>
            <translation>Bin (*.bin)</translation>
        </message>
        <message>
            <source>Export Config Failed!</source>
            <translation>Не удалось экспортировать настройки!</translation>
        </message>
        <message>
            <source>Import Config Failed!</source>
            <translation>Не удалось импортировать настройки!</translation>
        </message>
        <message>
            <source>The upgrade file does not exist!</source>
            <translation>Файл обновления не существует!</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>Имя файла</translation>
        </message>
        <message>
            <source>Never Delete</source>
            <translation>Не удалять</translation>
        </message>
        <message>
            <source>Delete Files Older Than</source>
            <translation>Удалять старше</translation>
        </message>
        <message>
            <source>days</source>
            <translation>дн.</translation>
        </message>
        <message>
            <source>Online Upgrade</source>
            <translation>Обновление по сети</translation>
        </message>
        <message>
            <source>Auto Upgrade</source>
            <translation>Автообновление</translation>
        </message>
        <message>
            <source>Auto Reboot</source>
            <translation>Автоперезагрузка</translation>
        </message>
        <message>
            <source>Auto Delete</source>
            <translation>Автоудаление</translation>
        </message>
        <message>
            <source>Import Config</source>
            <translation>Импорт настроек</translation>
        </message>
        <message>
            <source>Export Config</source>
            <translation>Экспорт настроек</translation>
        </message>
        <message>
            <source>Import Log</source>
            <translation>Импорт журнала</translation>
        </message>
        <message>
            <source>Export Log</source>
            <translation>Экспорт журнала</translation>
        </message>
        <message>
            <source>Export Config Failed! %1</source>
            <translation>Не удалось экспортировать настройки! %1</translation>
        </message>
        <message>
            <source>The path of the upgrade file is too long!</source>
            <translation>Слишком длинный путь к файлу обновления!</translation>
        </message>
        <message>
            <source>Please select an upgrade file!</source>
            <translation>Выберите файл обновления!</translation>
        </message>
        <message>
            <source>Every Day</source>
            <translation>Ежедневно</translation>
        </message>
        <message>
            <source>Settings exported.</source>
            <translation>Настройки экспортированы.</translation>
        </message>
        <message>
            <source>Settings imported.</source>
            <translation>Настройки импортированы.</translation>
        </message>
        <message>
            <source>Online upgrade failed</source>
            <translation>Ошибка обновления по сети</translation>
        </message>
        <message>
            <source>The latest version is installed.</source>
            <translation>Установлена последняя версия.</translation>
        </message>
    </context>
    <context>
        <name>COutputModeConfig</name>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Имя канала</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Настроить</translation>
        </message>
        <message>
            <source>Channel Display</source>
            <translation>Показ канала</translation>
        </message>
        <message>
            <source>Time Display</source>
            <translation>Показ времени</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>Прозрачность</translation>
        </message>
        <message>
            <source>Record Status</source>
            <translation>Состояние записи</translation>
        </message>
        <message>
            <source>Alarm Status</source>
            <translation>Состояние тревоги</translation>
        </message>
        <message>
            <source>Anti Shake</source>
            <translation>Стабилизация</translation>
        </message>
        <message>
            <source>Region Mask Overlay</source>
            <translation>Маски областей</translation>
        </message>
        <message>
            <source>Unsupported character</source>
            <translation>Недопустимый символ</translation>
        </message>
    </context>
    <context>
        <name>CPTZConfig</name>
        <message>
            <source>Protocol</source>
            <translation>Протокол</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>Адрес</translation>
        </message>
        <message>
            <source>Baud Rate</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>Data Bits</source>
            <translation>Биты данных</translation>
        </message>
        <message>
            <source>Stop Bits</source>
            <translation>Стоповые биты</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>Чётность</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackRecordList</name>
        <message>
            <source>Device Name</source>
            <translation>Имя устройства</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>Имя канала</translation>
        </message>
        <message>
            <source>Record Type</source>
            <translation>Тип записи</translation>
        </message>
        <message>
            <source>Begin Time</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>End Time</source>
            <translation>Конец</translation>
        </message>
        <message>
            <source>Record Length</source>
            <translation>Длительность записи</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Действие</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Обычная</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Вручную</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Please select a record file!</source>
            <translation>Выберите файл записи!</translation>
        </message>
        <message>
            <source>%1 channel %2: no record file</source>
            <translation>%1, канал %2: записей нет</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>Канал %1</translation>
        </message>
        <message>
            <source>Channel %1: no record file</source>
            <translation>Канал %1: записей нет</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>Тревога по входу</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>Тревога по движению</translation>
        </message>
        <message>
            <source>Download failed! %1</source>
            <translation>Не удалось загрузить! %1</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>This function is not supported.</source>
            <translation>Функция не поддерживается.</translation>
        </message>
        <message>
            <source>The recording is downloading. Please wait.</source>
            <translation>Запись загружается. Подождите.</translation>
        </message>
        <message>
            <source>Cancel the download?</source>
            <translation>Отменить загрузку?</translation>
        </message>
        <message>
            <source>This channel is already downloading. Please wait.</source>
            <translation>Этот канал уже загружается. Подождите.</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackRecordTime</name>
        <message>
            <source>This channel has no recordings.</source>
            <translation>На этом канале нет записей.</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackSearchDevice</name>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>The begin time should be earlier than the end time!</source>
            <translation>Время начала должно быть раньше времени окончания!</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Обычная</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Вручную</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Конец</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>Тревога по входу</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>Тревога по движению</translation>
        </message>
        <message>
            <source>In time mode, one day of recordings can be searched at a time.</source>
            <translation>В режиме времени можно искать записи только за один день.</translation>
        </message>
        <message>
            <source>A recording is downloading. Please wait.</source>
            <translation>Запись загружается. Подождите.</translation>
        </message>
        <message>
            <source>Too many channels selected: select at most 32.</source>
            <translation>Выбрано слишком много каналов: не более 32.</translation>
        </message>
        <message>
            <source>Select one or more channels.</source>
            <translation>Выберите один или несколько каналов.</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackSearchLocal</name>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>Начало</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Конец</translation>
        </message>
        <message>
            <source>Removed devices</source>
            <translation>Удалённые устройства</translation>
        </message>
        <message>
            <source>Device %1</source>
            <translation>Устройство %1</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>Канал %1</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackToolBtnPanel</name>
        <message>
            <source>Open File</source>
            <translation>Открыть файл</translation>
        </message>
        <message>
            <source>Record File</source>
            <translation>Файл записи</translation>
        </message>
        <message>
            <source>Sync Play</source>
            <translation>Синхронно</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>Медленнее</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Быстрее</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Split 1</source>
            <translation>1 окно</translation>
        </message>
        <message>
            <source>Split 4</source>
            <translation>4 окна</translation>
        </message>
        <message>
            <source>Split 9</source>
            <translation>9 окон</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Во весь экран</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>Slow %1</source>
            <translation>Медленнее %1</translation>
        </message>
        <message>
            <source>Fast %1</source>
            <translation>Быстрее %1</translation>
        </message>
        <message>
            <source>Could not open the file: the recording's path is too long.</source>
            <translation>Не удалось открыть файл: слишком длинный путь к записи.</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackWidget</name>
        <message>
            <source>Open File</source>
            <translation>Открыть файл</translation>
        </message>
        <message>
            <source>Record File</source>
            <translation>Файл записи</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>Переключить</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Компьютер</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Устройство</translation>
        </message>
        <message>
            <source>Cannot play %1: the file holds no video that this program reads</source>
            <translation>Не удаётся воспроизвести %1: в файле нет видео, которое умеет читать эта программа</translation>
        </message>
        <message>
            <source>Cannot play %1: the file does not exist</source>
            <translation>Не удаётся воспроизвести %1: файл не существует</translation>
        </message>
        <message>
            <source>Cannot play %1: the file cannot be read</source>
            <translation>Не удаётся воспроизвести %1: файл не читается</translation>
        </message>
        <message>
            <source>This window is playing. Close the video first.</source>
            <translation>В этом окне идёт воспроизведение. Сначала закройте видео.</translation>
        </message>
        <message>
            <source>This function is not supported.</source>
            <translation>Функция не поддерживается.</translation>
        </message>
        <message>
            <source>Could not open the file: the recording's path is too long.</source>
            <translation>Не удалось открыть файл: слишком длинный путь к записи.</translation>
        </message>
        <message>
            <source>Device %1, channel %2 is playing. Close this channel first.</source>
            <translation>Устройство %1, канал %2 уже воспроизводится. Сначала закройте этот канал.</translation>
        </message>
    </context>
    <context>
        <name>CPointTourDialog</name>
        <message>
            <source>Cruise:</source>
            <translation>Патрулирование:</translation>
        </message>
        <message>
            <source>Preset:</source>
            <translation>Предустановка:</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>Время показа</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Cruise</source>
            <translation>Патрулирование</translation>
        </message>
        <message>
            <source>Preset %1 added to cruise %2.</source>
            <translation>Предустановка %1 добавлена в патрулирование %2.</translation>
        </message>
        <message>
            <source>Preset %1 was taken out of cruise %2. The preset itself is kept.</source>
            <translation>Предустановка %1 убрана из патрулирования %2. Сама предустановка сохранена.</translation>
        </message>
        <message>
            <source>Cruise %1 cleared. Its presets are kept.</source>
            <translation>Патрулирование %1 очищено. Его предустановки сохранены.</translation>
        </message>
    </context>
    <context>
        <name>CPtzCtrlPanel</name>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Шаг</translation>
        </message>
        <message>
            <source>Preset:</source>
            <translation>Предустановка:</translation>
        </message>
        <message>
            <source>Cruise:</source>
            <translation>Патрулирование:</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Зум</translation>
        </message>
        <message>
            <source>Iris</source>
            <translation>Диафрагма</translation>
        </message>
        <message>
            <source>Focus</source>
            <translation>Фокус</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Зум −</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Зум +</translation>
        </message>
        <message>
            <source>Close Iris</source>
            <translation>Диафрагма −</translation>
        </message>
        <message>
            <source>Open Iris</source>
            <translation>Диафрагма +</translation>
        </message>
        <message>
            <source>Focus Near</source>
            <translation>Фокус −</translation>
        </message>
        <message>
            <source>Focus Far</source>
            <translation>Фокус +</translation>
        </message>
    </context>
    <context>
        <name>CRealPlayWidget</name>
        <message>
            <source>Toggle</source>
            <translation>Переключить</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>No tour projects</source>
            <translation>Нет туров</translation>
        </message>
        <message>
            <source>%1 of the %2 channels opened: the view shows no more windows. Choose more windows to open them all.</source>
            <translation>Открыто каналов: %1 из %2 — в раскладке больше нет окон. Выберите больше окон, чтобы открыть все.</translation>
        </message>
        <message>
            <source>Preset %1 set</source>
            <translation>Предустановка %1 задана</translation>
        </message>
        <message>
            <source>Preset %1 deleted</source>
            <translation>Предустановка %1 удалена</translation>
        </message>
        <message>
            <source>Restart the device %1?</source>
            <translation>Перезагрузить устройство «%1»?</translation>
        </message>
        <message>
            <source>View added</source>
            <translation>Вид добавлен</translation>
        </message>
        <message>
            <source>The view was not added: no video is playing</source>
            <translation>Вид не добавлен: видео не воспроизводится</translation>
        </message>
        <message>
            <source>The view was not added: a view of that name exists</source>
            <translation>Вид не добавлен: вид с таким именем уже есть</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>Нет прав.</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Could not read the view.</source>
            <translation>Не удалось прочитать вид.</translation>
        </message>
        <message>
            <source>Preset %1 could not be set.</source>
            <translation>Не удалось задать предустановку %1.</translation>
        </message>
        <message>
            <source>Preset %1 could not be deleted.</source>
            <translation>Не удалось удалить предустановку %1.</translation>
        </message>
        <message>
            <source>Could not go to preset %1: the device does not have it, or did not answer.</source>
            <translation>Не удалось перейти к предустановке %1: на устройстве её нет или оно не ответило.</translation>
        </message>
        <message>
            <source>Not recording: disk full</source>
            <translation>Нет записи: диск заполнен</translation>
        </message>
        <message>
            <source>Not recording: no record disk</source>
            <translation>Нет записи: нет диска</translation>
        </message>
        <message>
            <source>Not recording: not written</source>
            <translation>Нет записи: ошибка записи</translation>
        </message>
        <message>
            <source>Not recording since %1: %2</source>
            <translation>Запись не ведётся с %1: %2</translation>
        </message>
    </context>
    <context>
        <name>CRebootDialog</name>
        <message>
            <source>Reboot</source>
            <translation>Перезагрузка</translation>
        </message>
    </context>
    <context>
        <name>CRecordConfig</name>
        <message>
            <source>Redundancy</source>
            <translation>Резервирование</translation>
        </message>
        <message>
            <source>SD</source>
            <translation>SD</translation>
        </message>
        <message>
            <source>USB</source>
            <translation>USB</translation>
        </message>
        <message>
            <source>Record Length</source>
            <translation>Длительность записи</translation>
        </message>
        <message>
            <source>Pre-record</source>
            <translation>Предзапись</translation>
        </message>
        <message>
            <source>Enter the record length</source>
            <translation>Укажите длительность записи</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>мин</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>с</translation>
        </message>
        <message>
            <source>The begin time must be earlier than the end time.</source>
            <translation>Время начала должно быть раньше времени окончания.</translation>
        </message>
        <message>
            <source>The record length must be from %1 to %2 minutes.</source>
            <translation>Длительность записи должна быть от %1 до %2 мин.</translation>
        </message>
    </context>
    <context>
        <name>CRecordOperationDelegate</name>
        <message>
            <source>Go to File</source>
            <translation>Показать файл</translation>
        </message>
        <message>
            <source>Cancel Download</source>
            <translation>Отменить загрузку</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Download by Time</source>
            <translation>Загрузка по времени</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanDeviceSetWidget</name>
        <message>
            <source>Plan Channel No.</source>
            <translation>№ канала плана</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>Имя устройства</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>Канал</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>Не удалось сохранить настройки!</translation>
        </message>
        <message>
            <source>Remove this Config</source>
            <translation>Удалить эту настройку</translation>
        </message>
        <message>
            <source>Plan Channel %1</source>
            <translation>Канал плана %1</translation>
        </message>
        <message>
            <source>%1 does not exist</source>
            <translation>%1 (не существует)</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>Канал %1</translation>
        </message>
        <message>
            <source>Cloud ID</source>
            <translation>Облачный ID</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>Не настроен</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>MAC</source>
            <translation>MAC</translation>
        </message>
        <message>
            <source>Channel %1: %2</source>
            <translation>Канал %1: %2</translation>
        </message>
        <message>
            <source>Not logged in to the device; it cannot be added.</source>
            <translation>Вход на устройство не выполнен; его нельзя добавить.</translation>
        </message>
        <message>
            <source>This device has been added already.</source>
            <translation>Это устройство уже добавлено.</translation>
        </message>
        <message>
            <source>Overwrite the settings of %1?</source>
            <translation>Заменить настройки строки «%1»?</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Сохранено.</translation>
        </message>
        <message>
            <source>Select a record plan channel.</source>
            <translation>Выберите канал плана записи.</translation>
        </message>
        <message>
            <source>Tick the rows to remove.</source>
            <translation>Отметьте строки, которые нужно удалить.</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanDiskSetWidget</name>
        <message>
            <source>Disk Reserve Space:</source>
            <translation>Резерв на диске:</translation>
        </message>
        <message>
            <source>GB</source>
            <translation>ГБ</translation>
        </message>
        <message>
            <source>File Packet Time:</source>
            <translation>Длительность файла:</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Перезаписывать</translation>
        </message>
        <message>
            <source>Alarm Record Time</source>
            <translation>Время записи по тревоге</translation>
        </message>
        <message>
            <source>s</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Disk No.</source>
            <translation>№ диска</translation>
        </message>
        <message>
            <source>Total Capacity(GB)</source>
            <translation>Объём (ГБ)</translation>
        </message>
        <message>
            <source>Used Capacity(GB)</source>
            <translation>Занято (ГБ)</translation>
        </message>
        <message>
            <source>Remaining Capacity(GB)</source>
            <translation>Свободно (ГБ)</translation>
        </message>
        <message>
            <source>Remaining Percentage(%)</source>
            <translation>Свободно (%)</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>min</source>
            <translation>мин</translation>
        </message>
        <message>
            <source>The reserved space is larger than a disk. Save anyway?</source>
            <translation>Резерв больше объёма диска. Всё равно сохранить?</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanPeriodWidget</name>
        <message>
            <source>Record Plan Time</source>
            <translation>Время плана записи</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Обычная</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Движение</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Тревога</translation>
        </message>
        <message>
            <source>Week Day</source>
            <translation>День недели</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>All Week</source>
            <translation>Вся неделя</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>Период %1</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanTimeSetWidget</name>
        <message>
            <source>Record Channel</source>
            <translation>Канал записи</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Обычная</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Движение</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Тревога</translation>
        </message>
        <message>
            <source>Week Plan</source>
            <translation>План на неделю</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>Не удалось сохранить настройки!</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>Движение или тревога</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>%1: Channel %2</source>
            <translation>%1: канал %2</translation>
        </message>
        <message>
            <source>The schedule has changed. Save it?</source>
            <translation>Расписание изменено. Сохранить его?</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>Сохранено</translation>
        </message>
        <message>
            <source>Defaults restored</source>
            <translation>Восстановлены значения по умолчанию</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanWidget</name>
        <message>
            <source>Device Set</source>
            <translation>Устройства</translation>
        </message>
        <message>
            <source>Disk Set</source>
            <translation>Диски</translation>
        </message>
        <message>
            <source>Time Set</source>
            <translation>Расписание</translation>
        </message>
    </context>
    <context>
        <name>CRecordSettings</name>
        <message>
            <source>%1-%2(MB)</source>
            <translation>%1-%2 (МБ)</translation>
        </message>
        <message>
            <source>Storage Setting</source>
            <translation>Хранение</translation>
        </message>
        <message>
            <source>Record Path</source>
            <translation>Папка записей</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Disk Reserve Space:</source>
            <translation>Резерв на диске:</translation>
        </message>
        <message>
            <source>File Packet Time:</source>
            <translation>Длительность файла:</translation>
        </message>
        <message>
            <source>When the storage space is full</source>
            <translation>Когда место закончится</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Остановить запись</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Перезаписывать</translation>
        </message>
        <message>
            <source>Windows</source>
            <translation>Окна</translation>
        </message>
        <message>
            <source>Enable Record</source>
            <translation>Включить запись</translation>
        </message>
        <message>
            <source>Time Span:</source>
            <translation>Интервал:</translation>
        </message>
        <message>
            <source>To</source>
            <translation>до</translation>
        </message>
        <message>
            <source>Copy Plan</source>
            <translation>Копировать план</translation>
        </message>
        <message>
            <source>Paste Plan</source>
            <translation>Вставить план</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Restore Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>Не удалось сохранить настройки!</translation>
        </message>
        <message>
            <source>Please select a plan to copy first!</source>
            <translation>Сначала выберите план для копирования!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Saved, but no record disk is chosen: nothing can be recorded.</source>
            <translation>Сохранено, но диск для записи не выбран: запись невозможна.</translation>
        </message>
        <message>
            <source>%1-%2(minute)</source>
            <translation>%1–%2 (мин)</translation>
        </message>
        <message>
            <source>The folder %1 cannot be used for recording: %2</source>
            <translation>Папку %1 нельзя использовать для записи: %2</translation>
        </message>
        <message>
            <source>Recordings started by hand are cut every %1 minutes.</source>
            <translation>Запись, начатая вручную, делится на файлы каждые %1 минуты.</translation>
        </message>
        <message>
            <source>Record Plan</source>
            <translation>План записи</translation>
        </message>
        <message>
            <source>Every Day</source>
            <translation>Каждый день</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Go to</source>
            <translation>Перейти</translation>
        </message>
        <message>
            <source>Record Settings</source>
            <translation>Настройка записи</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Предупреждение</translation>
        </message>
        <message>
            <source>The start time must be earlier than the end time. Select another time.</source>
            <translation>Время начала должно быть раньше времени окончания. Выберите другое время.</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Сохранено.</translation>
        </message>
        <message>
            <source>Copy to Others</source>
            <translation>Копировать в другие</translation>
        </message>
        <message>
            <source>Restore the default record settings? The record plans of all 64 windows are deleted, no record disk stays chosen, the disk reserve space becomes %1 MB and the file packet time %2 minutes, and recording stops when the storage space is full. This is saved at once.</source>
            <translation>Восстановить настройки записи по умолчанию? Планы записи всех 64 окон будут удалены, выбор дисков для записи снят, резерв на диске станет %1 МБ, длительность файла — %2 мин, а при заполнении хранилища запись будет останавливаться. Изменения сохраняются сразу.</translation>
        </message>
        <message>
            <source>The windows have different record plans: choose a window to see its own. A plan changed here is given to all 64 windows by Apply; a change of the storage settings alone leaves every window's plan as it is.</source>
            <translation>У окон разные планы записи: выберите окно, чтобы увидеть его план. Изменённый здесь план кнопка «Применить» задаст всем 64 окнам; изменение одних настроек хранения оставляет планы окон как есть.</translation>
        </message>
        <message>
            <source>The plan records nothing in window %1: it shows %2, a channel whose stream can be recorded only by hand (the window's Record button).</source>
            <translation>План записи ничего не записывает в окне %1: в нём показано %2 — канал, поток которого можно записать только вручную (кнопкой «Запись» в окне).</translation>
        </message>
        <message>
            <source>The plan records nothing in windows %1: they show channels whose streams can be recorded only by hand (each window's Record button).</source>
            <translation>План записи ничего не записывает в окнах %1: в них показаны каналы, потоки которых можно записать только вручную (кнопкой «Запись» в каждом окне).</translation>
        </message>
        <message>
            <source>Disk %1 does not have enough free space: at least %2 GB must be free.</source>
            <translation>На диске %1 недостаточно места: нужно не менее %2 ГБ свободного места.</translation>
        </message>
    </context>
    <context>
        <name>CRecordVolumes</name>
        <message>
            <source>Not offered for recording: %1</source>
            <translation>Недоступны для записи: %1</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
        <message>
            <source>%1 (read-only)</source>
            <translation>%1 (только для чтения)</translation>
        </message>
        <message>
            <source>%1 (not ready)</source>
            <translation>%1 (не готов)</translation>
        </message>
        <message>
            <source>%1 (this account cannot write there)</source>
            <translation>%1 (у этой учётной записи нет права записи)</translation>
        </message>
        <message>
            <source>%1 (the system disk: it is offered only while no other volume can be recorded to, so that recordings stay off the disk the system runs from)</source>
            <translation>%1 (системный диск: предлагается, только если записывать больше некуда, чтобы записи не занимали диск, с которого работает система)</translation>
        </message>
    </context>
    <context>
        <name>CRemoteChannelCfgPanel</name>
        <message>
            <source>Protocal</source>
            <translation>Протокол</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Поток</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>Основной поток</translation>
        </message>
        <message>
            <source>Extern Stream</source>
            <translation>Дополнительный поток</translation>
        </message>
        <message>
            <source>Remote Channel Config</source>
            <translation>Настройка удалённого канала</translation>
        </message>
        <message>
            <source>Remote Channels</source>
            <translation>Удалённые каналы</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>Имя настройки</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>Тип устройства</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>Удалённый канал</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>CRemoteChannelDlg</name>
        <message>
            <source>Remote Channel Config</source>
            <translation>Настройка удалённого канала</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>Протокол</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Поток</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>Имя устройства</translation>
        </message>
        <message>
            <source>MAC</source>
            <translation>MAC</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>IPC</source>
            <translation>IPC</translation>
        </message>
        <message>
            <source>DVR</source>
            <translation>DVR</translation>
        </message>
        <message>
            <source>HVR</source>
            <translation>HVR</translation>
        </message>
        <message>
            <source>TCP</source>
            <translation>TCP</translation>
        </message>
        <message>
            <source>NETIP</source>
            <translation>NETIP</translation>
        </message>
        <message>
            <source>ONVIF</source>
            <translation>ONVIF</translation>
        </message>
        <message>
            <source>NAT</source>
            <translation>NAT</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>Имя настройки</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>Тип устройства</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>Удалённый канал</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Номер порта</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>Основной поток</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>Доп. поток</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Configuration %1</source>
            <translation>Настройка %1</translation>
        </message>
        <message>
            <source>MAC Address</source>
            <translation>MAC-адрес</translation>
        </message>
        <message>
            <source>Device IP address changed.</source>
            <translation>IP-адрес устройства изменён.</translation>
        </message>
        <message>
            <source>Could not change the device's IP address.</source>
            <translation>Не удалось изменить IP-адрес устройства.</translation>
        </message>
        <message>
            <source>Device subnet mask changed.</source>
            <translation>Маска подсети устройства изменена.</translation>
        </message>
        <message>
            <source>Device default gateway changed.</source>
            <translation>Основной шлюз устройства изменён.</translation>
        </message>
        <message>
            <source>Device network settings changed.</source>
            <translation>Сетевые настройки устройства изменены.</translation>
        </message>
    </context>
    <context>
        <name>CRemoteNetSetDlg</name>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>IP address error</source>
            <translation>Неверный IP-адрес</translation>
        </message>
        <message>
            <source>Gateway address error</source>
            <translation>Неверный адрес шлюза</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>Маска подсети</translation>
        </message>
        <message>
            <source>Default Gateway</source>
            <translation>Основной шлюз</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>Сеть устройства</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP-адрес</translation>
        </message>
        <message>
            <source>Invalid subnet mask</source>
            <translation>Неверная маска подсети</translation>
        </message>
        <message>
            <source>The network settings are unchanged.</source>
            <translation>Сетевые настройки не изменены.</translation>
        </message>
    </context>
    <context>
        <name>CResumeDefaultConfig</name>
        <message>
            <source>All Default</source>
            <translation>Всё по умолчанию</translation>
        </message>
        <message>
            <source>General Config</source>
            <translation>Общие настройки</translation>
        </message>
        <message>
            <source>Encode Config</source>
            <translation>Настройка кодирования</translation>
        </message>
        <message>
            <source>Record Config</source>
            <translation>Настройка записи</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>Настройка тревог</translation>
        </message>
        <message>
            <source>Network Config</source>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>Network Service</source>
            <translation>Сетевые службы</translation>
        </message>
        <message>
            <source>Display Config</source>
            <translation>Отображение</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>Пользователи</translation>
        </message>
        <message>
            <source>Common Config</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Camera Parameter</source>
            <translation>Параметры камеры</translation>
        </message>
        <message>
            <source>Select the items to restore to their defaults.</source>
            <translation>Выберите, что вернуть к настройкам по умолчанию.</translation>
        </message>
        <message>
            <source>Restore these settings of the device to their defaults?</source>
            <translation>Вернуть эти настройки устройства к значениям по умолчанию?</translation>
        </message>
        <message>
            <source>A restored network or user account can cut the device off from this program: it may answer at another address or port, or no longer take this program's login.</source>
            <translation>После сброса сети или учётных записей программа может потерять связь с устройством: оно может отвечать по другому адресу или порту либо перестать принимать вход этой программы.</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>Сброс настроек</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Restoring the defaults: %1</source>
            <translation>Восстановление настроек по умолчанию: %1</translation>
        </message>
    </context>
    <context>
        <name>CRightsTableModel</name>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Authority</source>
            <translation>Права</translation>
        </message>
    </context>
    <context>
        <name>CScheduleEditor</name>
        <message>
            <source>Sunday</source>
            <translation>Воскресенье</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Понедельник</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Вторник</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Среда</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Четверг</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Пятница</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Суббота</translation>
        </message>
        <message>
            <source>All days</source>
            <translation>Все дни</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Режим</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Авто</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Вручную</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>День недели</translation>
        </message>
        <message>
            <source>Detect</source>
            <translation>Обнаружение</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Тревога</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>Период %1</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Обычная</translation>
        </message>
    </context>
    <context>
        <name>CSnapConfig</name>
        <message>
            <source>Pre Snap</source>
            <translation>Предварительный снимок</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>Снимки</translation>
        </message>
        <message>
            <source>The begin time must be earlier than the end time.</source>
            <translation>Время начала должно быть раньше времени окончания.</translation>
        </message>
    </context>
    <context>
        <name>CStayTimeEdit</name>
        <message>
            <source>The stay time must be from %1 to %2 seconds.</source>
            <translation>Время показа должно быть от %1 до %2 с.</translation>
        </message>
    </context>
    <context>
        <name>CSysBaseConfig</name>
        <message>
            <source>30000</source>
            <translation>30000</translation>
        </message>
        <message>
            <source>60000</source>
            <translation>60000</translation>
        </message>
        <message>
            <source>90000</source>
            <translation>90000</translation>
        </message>
        <message>
            <source>Log Saved Time</source>
            <translation>Хранить журнал</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Picture Path</source>
            <translation>Папка снимков</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Обзор</translation>
        </message>
        <message>
            <source>Download Path</source>
            <translation>Папка загрузок</translation>
        </message>
        <message>
            <source>Auto capture</source>
            <translation>Автоснимок</translation>
        </message>
        <message>
            <source>second</source>
            <translation>с</translation>
        </message>
        <message>
            <source>Remember login password</source>
            <translation>Запомнить пароль входа</translation>
        </message>
        <message>
            <source>Auto login</source>
            <translation>Входить автоматически</translation>
        </message>
        <message>
            <source>Auto start application</source>
            <translation>Запускать при входе в систему</translation>
        </message>
        <message>
            <source>Auto Switching between Sub Stream and Main Stream</source>
            <translation>Автопереключение основного и доп. потока</translation>
        </message>
        <message>
            <source>Resume the last preview status</source>
            <translation>Восстанавливать последний просмотр</translation>
        </message>
        <message>
            <source>Show Wizard</source>
            <translation>Показать мастер</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>SimpChinese</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Русский</translation>
        </message>
        <message>
            <source>TradChinese</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>Open Directory</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Download path is too long, please reset the download path</source>
            <translation>Слишком длинный путь загрузки, задайте другую папку</translation>
        </message>
        <message>
            <source>The autostart entry %1 could not be saved: %2</source>
            <translation>Не удалось сохранить запись автозапуска %1: %2</translation>
        </message>
        <message>
            <source>Do you want to restart this application immediately?</source>
            <translation>Перезапустить программу сейчас?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Alarms Listed</source>
            <translation>Число тревог в списке</translation>
        </message>
        <message>
            <source>Picture Path: %1</source>
            <translation>Папка снимков: %1</translation>
        </message>
        <message>
            <source>Download Path: %1</source>
            <translation>Папка загрузок: %1</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>30 days</source>
            <translation>30 дней</translation>
        </message>
        <message>
            <source>60 days</source>
            <translation>60 дней</translation>
        </message>
        <message>
            <source>90 days</source>
            <translation>90 дней</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>Сохранено.</translation>
        </message>
        <message>
            <source>Show Startup Wizard</source>
            <translation>Показывать мастер запуска</translation>
        </message>
        <message>
            <source>The auto capture interval must be from %1 to %2 seconds.</source>
            <translation>Интервал автоснимка должен быть от %1 до %2 с.</translation>
        </message>
    </context>
    <context>
        <name>CSystemConfig</name>
        <message>
            <source>DST</source>
            <translation>Летнее время</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Настроить</translation>
        </message>
        <message>
            <source>System Time</source>
            <translation>Системное время</translation>
        </message>
        <message>
            <source>YYMMDD</source>
            <translation>ГГММДД</translation>
        </message>
        <message>
            <source>MMDDYY</source>
            <translation>ММДДГГ</translation>
        </message>
        <message>
            <source>DDMMYY</source>
            <translation>ДДММГГ</translation>
        </message>
        <message>
            <source>24H</source>
            <translation>24 ч</translation>
        </message>
        <message>
            <source>12H</source>
            <translation>12 ч</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>мин</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>Формат даты</translation>
        </message>
        <message>
            <source>Date Separator</source>
            <translation>Разделитель даты</translation>
        </message>
        <message>
            <source>Time Format</source>
            <translation>Формат времени</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Operation When Disk Full</source>
            <translation>Если диск заполнен</translation>
        </message>
        <message>
            <source>Video Standard</source>
            <translation>Стандарт видео</translation>
        </message>
        <message>
            <source>Standby Time</source>
            <translation>Время ожидания</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Английский</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>Итальянский</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Испанский</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Японский</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>Русский</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Французский</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Немецкий</translation>
        </message>
        <message>
            <source>Romanian</source>
            <translation>Румынский</translation>
        </message>
        <message>
            <source>Hungarian</source>
            <translation>Венгерский</translation>
        </message>
        <message>
            <source>Finnish</source>
            <translation>Финский</translation>
        </message>
        <message>
            <source>Estonian</source>
            <translation>Эстонский</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Корейский</translation>
        </message>
        <message>
            <source>Farsi</source>
            <translation>Персидский</translation>
        </message>
        <message>
            <source>Thai</source>
            <translation>Тайский</translation>
        </message>
        <message>
            <source>Greek</source>
            <translation>Греческий</translation>
        </message>
        <message>
            <source>Vietnamese</source>
            <translation>Вьетнамский</translation>
        </message>
        <message>
            <source>Ukrainian</source>
            <translation>Украинский</translation>
        </message>
        <message>
            <source>Hebrew</source>
            <translation>Иврит</translation>
        </message>
        <message>
            <source>Indonesian</source>
            <translation>Индонезийский</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>Арабский</translation>
        </message>
        <message>
            <source>Swedish</source>
            <translation>Шведский</translation>
        </message>
        <message>
            <source>Czech</source>
            <translation>Чешский</translation>
        </message>
        <message>
            <source>Bulgarian</source>
            <translation>Болгарский</translation>
        </message>
        <message>
            <source>Dutch</source>
            <translation>Нидерландский</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>Часовой пояс</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Остановить запись</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>Перезаписывать</translation>
        </message>
        <message>
            <source>Chinese (Simplified)</source>
            <translation>Китайский (упрощённый)</translation>
        </message>
        <message>
            <source>Chinese (Traditional)</source>
            <translation>Китайский (традиционный)</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Португальский</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>Турецкий</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>Польский</translation>
        </message>
        <message>
            <source>Danish</source>
            <translation>Датский</translation>
        </message>
        <message>
            <source>Portuguese (Brazil)</source>
            <translation>Бразильский португальский</translation>
        </message>
        <message>
            <source>Slovak</source>
            <translation>Словацкий</translation>
        </message>
    </context>
    <context>
        <name>CSystemConfigWidget</name>
        <message>
            <source>Basic Config</source>
            <translation>Основные</translation>
        </message>
    </context>
    <context>
        <name>CSystemState</name>
        <message>
            <source>All CPUs: </source>
            <translation>Все ЦП: </translation>
        </message>
        <message>
            <source>%1 CPU: </source>
            <translation>ЦП %1: </translation>
        </message>
        <message>
            <source>Memory: </source>
            <translation>Память: </translation>
        </message>
    </context>
    <context>
        <name>CSystemVersion</name>
        <message>
            <source>Version</source>
            <translation>Версия</translation>
        </message>
        <message>
            <source>Cloud ID</source>
            <translation>Облачный ID</translation>
        </message>
        <message>
            <source>Build Time</source>
            <translation>Дата сборки</translation>
        </message>
        <message>
            <source>Record Channels</source>
            <translation>Каналов записи</translation>
        </message>
        <message>
            <source>Expansion Channels</source>
            <translation>Доп. каналов</translation>
        </message>
        <message>
            <source>Alarm In Channels</source>
            <translation>Тревожных входов</translation>
        </message>
        <message>
            <source>Alarm Out Channels</source>
            <translation>Тревожных выходов</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Выключено</translation>
        </message>
        <message>
            <source>Detecting DNS</source>
            <translation>Проверка DNS</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Подключение</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Running Time</source>
            <translation>Время работы</translation>
        </message>
        <message>
            <source>NAT Status</source>
            <translation>Состояние NAT</translation>
        </message>
    </context>
    <context>
        <name>CTimePanel</name>
        <message>
            <source>(%1)</source>
            <translation>(%1)</translation>
        </message>
        <message>
            <source>%1 %2</source>
            <translation>%1 %2</translation>
        </message>
    </context>
    <context>
        <name>CTitleBar</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>Развернуть</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Свернуть</translation>
        </message>
    </context>
    <context>
        <name>CToolManagerConfig</name>
        <message>
            <source>User Manager</source>
            <translation>Пользователи</translation>
        </message>
        <message>
            <source>Other Function</source>
            <translation>Другие функции</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>По умолчанию</translation>
        </message>
    </context>
    <context>
        <name>CTourConfigWidget</name>
        <message>
            <source>Config Tour List</source>
            <translation>Список туров</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete the tour project "%1"?</source>
            <translation>Удалить тур «%1»?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Stop the tour first.</source>
            <translation>Сначала остановите тур.</translation>
        </message>
    </context>
    <context>
        <name>CTourNodeWidget</name>
        <message>
            <source>Project 1</source>
            <translation>Тур 1</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>%1, stay %2 s</source>
            <translation>%1 — показ %2 с</translation>
        </message>
    </context>
    <context>
        <name>CTourProjectConfig</name>
        <message>
            <source>Name:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>Основной поток</translation>
        </message>
        <message>
            <source>Sub Stream</source>
            <translation>Дополнительный поток</translation>
        </message>
        <message>
            <source>Project %1</source>
            <translation>Тур %1</translation>
        </message>
        <message>
            <source>Tour Project</source>
            <translation>Тур</translation>
        </message>
        <message>
            <source>Stay Time:</source>
            <translation>Время показа:</translation>
        </message>
        <message>
            <source>s</source>
            <comment>unit after the stay time</comment>
            <translation>с</translation>
        </message>
        <message>
            <source>No channel</source>
            <translation>Канал не назначен</translation>
        </message>
        <message>
            <source>The channel is in this project already</source>
            <translation>Канал уже есть в этом туре</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>Сохранить и продолжить</translation>
        </message>
        <message>
            <source>At most %1 windows.</source>
            <translation>Не более %1 окон</translation>
        </message>
        <message>
            <source>A name cannot contain single quotes (').</source>
            <translation>Имя не может содержать одинарные кавычки (').</translation>
        </message>
    </context>
    <context>
        <name>CTourSchemeDlg</name>
        <message>
            <source>Plan name:</source>
            <translation>Имя тура:</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Описание:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Tour Scheme</source>
            <translation>Тур</translation>
        </message>
    </context>
    <context>
        <name>CTourViewWidget</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>CUserAuthorityWidget</name>
        <message>
            <source>Playback</source>
            <translation>Воспроизведение</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>User Rights</source>
            <translation>Права пользователя</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Authority</source>
            <translation>Права</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>Device Settings</source>
            <translation>Настройка устройств</translation>
        </message>
        <message>
            <source>Device Manager</source>
            <translation>Устройства</translation>
        </message>
        <message>
            <source>Client Log</source>
            <translation>Журнал клиента</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>Тревоги</translation>
        </message>
        <message>
            <source>E-Map</source>
            <translation>Электронная карта</translation>
        </message>
        <message>
            <source>Client Settings</source>
            <translation>Настройки клиента</translation>
        </message>
    </context>
    <context>
        <name>CUserInfoWidget</name>
        <message>
            <source>Name:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Пароль:</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <translation>Подтверждение:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>A user name cannot begin with &amp;</source>
            <translation>Имя пользователя не может начинаться с &amp;</translation>
        </message>
        <message>
            <source>A user name cannot contain &lt;&gt;.[ ] %"\ /|:*'?</source>
            <translation>Имя пользователя не может содержать &lt;&gt;.[ ] %"\ /|:*'?</translation>
        </message>
        <message>
            <source>The user exists already</source>
            <translation>Пользователь уже существует</translation>
        </message>
        <message>
            <source>The user could not be changed (error %1)</source>
            <translation>Не удалось изменить пользователя (ошибка %1)</translation>
        </message>
        <message>
            <source>Enter a user name.</source>
            <translation>Введите имя пользователя.</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <translation>Пароли не совпадают.</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>Введите пароль.</translation>
        </message>
    </context>
    <context>
        <name>CUserListWidget</name>
        <message>
            <source>User List</source>
            <translation>Пользователи</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>Удалить пользователя</translation>
        </message>
        <message>
            <source>Delete the user "%1"? The user can no longer log in.</source>
            <translation>Удалить пользователя «%1»? Он больше не сможет войти в систему.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerAddGroup</name>
        <message>
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Group Name</source>
            <translation>Имя группы</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>A group name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>Имя группы не может быть пустым, содержать . [ ] % " или \ и начинаться с &amp;</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerAddUser</name>
        <message>
            <source>Sharable</source>
            <translation>Общий доступ</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Подтверждение пароля</translation>
        </message>
        <message>
            <source>A user name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>Имя пользователя не может быть пустым, содержать . [ ] % " или \ и начинаться с &amp;</translation>
        </message>
        <message>
            <source>The password and its confirmation do not match.</source>
            <translation>Пароль и подтверждение не совпадают.</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerConfig</name>
        <message>
            <source>Refresh</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>№</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Резервное копирование</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Edit User</source>
            <translation>Изменить пользователя</translation>
        </message>
        <message>
            <source>Edit Group</source>
            <translation>Изменить группу</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>Сменить пароль</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>Добавить пользователя</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>Добавить группу</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>Удалить пользователя</translation>
        </message>
        <message>
            <source>Delete Group</source>
            <translation>Удалить группу</translation>
        </message>
        <message>
            <source>There can be at most 60 users.</source>
            <translation>Пользователей может быть не более 60.</translation>
        </message>
        <message>
            <source>There can be at most 50 groups.</source>
            <translation>Групп может быть не более 50.</translation>
        </message>
        <message>
            <source>Select a user.</source>
            <translation>Выберите пользователя.</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>Пользователь не существует.</translation>
        </message>
        <message>
            <source>Delete this user?</source>
            <translation>Удалить этого пользователя?</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Учётные записи</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>Настройка тревог</translation>
        </message>
        <message>
            <source>Alarm Inputs and Outputs</source>
            <translation>Тревожные входы и выходы</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>Автообслуживание</translation>
        </message>
        <message>
            <source>Channel Names</source>
            <translation>Названия каналов</translation>
        </message>
        <message>
            <source>Serial Port Settings</source>
            <translation>Настройка COM-портов</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>Панель управления</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>Сброс настроек</translation>
        </message>
        <message>
            <source>Delete Log</source>
            <translation>Удаление журнала</translation>
        </message>
        <message>
            <source>Encoding Settings</source>
            <translation>Настройка кодирования</translation>
        </message>
        <message>
            <source>General Settings</source>
            <translation>Общие настройки</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>Смена языка</translation>
        </message>
        <message>
            <source>Change Video Standard</source>
            <translation>Смена видеостандарта</translation>
        </message>
        <message>
            <source>Live View, Channel %1</source>
            <translation>Просмотр, канал %1</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>Настройка сети</translation>
        </message>
        <message>
            <source>Output Settings</source>
            <translation>Настройка вывода</translation>
        </message>
        <message>
            <source>PTZ Control</source>
            <translation>Управление PTZ</translation>
        </message>
        <message>
            <source>PTZ Settings</source>
            <translation>Настройка PTZ</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>Просмотр журнала</translation>
        </message>
        <message>
            <source>Tour Settings</source>
            <translation>Настройка туров</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Recording Settings</source>
            <translation>Настройка записи</translation>
        </message>
        <message>
            <source>Playback, Channel %1</source>
            <translation>Воспроизведение, канал %1</translation>
        </message>
        <message>
            <source>Shut Down</source>
            <translation>Выключение</translation>
        </message>
        <message>
            <source>Storage Management</source>
            <translation>Управление хранилищем</translation>
        </message>
        <message>
            <source>System Information</source>
            <translation>Сведения о системе</translation>
        </message>
        <message>
            <source>System Upgrade</source>
            <translation>Обновление системы</translation>
        </message>
        <message>
            <source>Two-Way Talk</source>
            <translation>Двусторонняя связь</translation>
        </message>
        <message>
            <source>Video Settings</source>
            <translation>Настройка видео</translation>
        </message>
        <message>
            <source>IP Cameras</source>
            <translation>IP-камеры</translation>
        </message>
        <message>
            <source>IP Channel Management</source>
            <translation>Управление IP-каналами</translation>
        </message>
        <message>
            <source>Color Settings</source>
            <translation>Настройка цвета</translation>
        </message>
        <message>
            <source>TV Output Adjustment</source>
            <translation>Настройка ТВ-выхода</translation>
        </message>
        <message>
            <source>Alarm Output Settings</source>
            <translation>Настройка тревожных выходов</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>Воспроизведение</translation>
        </message>
        <message>
            <source>Import and Export</source>
            <translation>Импорт и экспорт</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerDeleteGroup</name>
        <message>
            <source>Memo</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Group Name</source>
            <translation>Имя группы</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Delete the group "%1"?</source>
            <translation>Удалить группу «%1»?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerModifyPassword</name>
        <message>
            <source>Old Password</source>
            <translation>Старый пароль</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Новый пароль</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>Подтверждение пароля</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>The new password and its confirmation do not match.</source>
            <translation>Новый пароль и подтверждение не совпадают.</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerModifyUser</name>
        <message>
            <source>Sharable</source>
            <translation>Общий доступ</translation>
        </message>
        <message>
            <source>User</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>Примечание</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Группа</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>A user name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>Имя пользователя не может быть пустым, содержать . [ ] % " или \ и начинаться с &amp;</translation>
        </message>
    </context>
    <context>
        <name>CVDBlindDetect</name>
        <message>
            <source>Sensitivity</source>
            <translation>Чувствительность</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
    </context>
    <context>
        <name>CVDDetectPage</name>
        <message>
            <source>Enable</source>
            <translation>Включить</translation>
        </message>
    </context>
    <context>
        <name>CVDMotionDetect</name>
        <message>
            <source>Sensitivity</source>
            <translation>Чувствительность</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>Область</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Настроить</translation>
        </message>
        <message>
            <source>Motion Detection</source>
            <translation>Детектор движения</translation>
        </message>
    </context>
    <context>
        <name>CVDVideoLoss</name>
        <message>
            <source>Video Loss</source>
            <translation>Потеря видео</translation>
        </message>
    </context>
    <context>
        <name>CVToolBtnPanel</name>
        <message>
            <source>Maximize Window</source>
            <translation>Развернуть окно</translation>
        </message>
        <message>
            <source>Save View</source>
            <translation>Сохранить вид</translation>
        </message>
        <message>
            <source>Tour</source>
            <translation>Тур</translation>
        </message>
        <message numerus="yes">
            <source>%n Split</source>
            <translation>
                <numerusform>%n окно</numerusform>
                <numerusform>%n окна</numerusform>
                <numerusform>%n окон</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CVideoDetectConfig</name>
        <message>
            <source>Motion Detect</source>
            <translation>Детектор движения</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>Закрытие камеры</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>Потеря видео</translation>
        </message>
    </context>
    <context>
        <name>CWaitingWidget</name>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 с</translation>
        </message>
    </context>
    <context>
        <name>CWizardDlg</name>
        <message>
            <source>Wizard</source>
            <translation>Мастер</translation>
        </message>
        <message>
            <source>Add devices automatically</source>
            <translation>Добавить устройства автоматически</translation>
        </message>
        <message>
            <source>Add devices manually</source>
            <translation>Добавить устройства вручную</translation>
        </message>
        <message>
            <source>Do not show next time</source>
            <translation>Больше не показывать</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Please wait for the program to automatically add nearby devices</source>
            <translation>Подождите, программа добавляет найденные поблизости устройства</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>This may change the IP addresses of the devices found. Continue?</source>
            <translation>Это действие может изменить IP-адреса найденных устройств. Продолжить?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтверждение</translation>
        </message>
        <message>
            <source>Choose how to add devices.</source>
            <translation>Выберите способ добавления устройств.</translation>
        </message>
    </context>
    <context>
        <name>ConfigPageHelpers</name>
        <message>
            <source>Apply</source>
            <translation>Применить</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>DamagedFile</name>
        <message>
            <source>%1 could not be read completely</source>
            <translation>Не удалось полностью прочитать %1</translation>
        </message>
        <message>
            <source>%1 could not be read completely; the file as it was is kept as %2</source>
            <translation>Не удалось полностью прочитать %1; исходный файл сохранён как %2</translation>
        </message>
    </context>
    <context>
        <name>DetectionPage</name>
        <message>
            <source>Lowest</source>
            <translation>Самая низкая</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>Низкая</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>Средняя</translation>
        </message>
        <message>
            <source>Higher</source>
            <translation>Высокая</translation>
        </message>
        <message>
            <source>Very High</source>
            <translation>Очень высокая</translation>
        </message>
        <message>
            <source>Highest</source>
            <translation>Самая высокая</translation>
        </message>
    </context>
    <context>
        <name>FilterWidget</name>
        <message>
            <source>Filter</source>
            <translation>Фильтр</translation>
        </message>
        <message>
            <source>Clear text</source>
            <translation>Очистить текст</translation>
        </message>
    </context>
    <context>
        <name>FolderCheck</name>
        <message>
            <source>The folder %1 does not exist.</source>
            <translation>Папка %1 не существует.</translation>
        </message>
        <message>
            <source>%1 is not a folder.</source>
            <translation>%1 — не папка.</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written.</source>
            <translation>Запись в папку %1 невозможна.</translation>
        </message>
        <message>
            <source>The disk of the folder %1 is full.</source>
            <translation>Диск с папкой %1 заполнен.</translation>
        </message>
    </context>
    <context>
        <name>GroupCommands</name>
        <message>
            <source>Remove the group "%1"? It holds no devices.</source>
            <translation>Удалить группу «%1»? В ней нет устройств.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 и ещё %2</translation>
        </message>
        <message>
            <source>Remove the group "%1" and the devices in it: %2?</source>
            <translation>Удалить группу «%1» вместе с её устройствами: %2?</translation>
        </message>
        <message>
            <source>Remove Group</source>
            <translation>Удалить группу</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>GroupList</name>
        <message>
            <source>Default Group</source>
            <translation>Группа по умолчанию</translation>
        </message>
    </context>
    <context>
        <name>LocaleTexts</name>
        <message>
            <source>%1 GB</source>
            <translation>%1 ГБ</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 МБ</translation>
        </message>
        <message>
            <source>%1 KB</source>
            <translation>%1 КБ</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 ч</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 с</translation>
        </message>
    </context>
    <context>
        <name>LogPageParts</name>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Previous Page</source>
            <translation>Предыдущая</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>Следующая</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Cannot open the client log</source>
            <translation>Не удаётся открыть журнал клиента</translation>
        </message>
        <message>
            <source>The client log (logs.db) could not be opened. The program goes on, but what it does is not logged until it starts again.</source>
            <translation>Не удаётся открыть журнал клиента (logs.db). Программа продолжит работу, но до перезапуска её действия не будут записываться.</translation>
        </message>
    </context>
    <context>
        <name>QTVWallScene</name>
        <message>
            <source>Not in edit mode.</source>
            <translation>Не в режиме редактирования.</translation>
        </message>
    </context>
    <context>
        <name>SerialLine</name>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Odd</source>
            <translation>Нечётный</translation>
        </message>
        <message>
            <source>Even</source>
            <translation>Чётный</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>Маркер</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Пробел</translation>
        </message>
    </context>
    <context>
        <name>SideBar</name>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>Цвет видео</translation>
        </message>
    </context>
    <context>
        <name>TileIcon</name>
        <message>
            <source>AC</source>
            <comment>Alarm Config</comment>
            <translation>Реа</translation>
        </message>
        <message>
            <source>AI</source>
            <comment>Alarm Info</comment>
            <translation>Тре</translation>
        </message>
        <message>
            <source>BK</source>
            <comment>Backup</comment>
            <translation>Коп</translation>
        </message>
        <message>
            <source>BU</source>
            <comment>Batch Upgrade</comment>
            <translation>Обн</translation>
        </message>
        <message>
            <source>CP</source>
            <comment>Camera Param</comment>
            <translation>Кам</translation>
        </message>
        <message>
            <source>CM</source>
            <comment>Channel Manager</comment>
            <translation>Кан</translation>
        </message>
        <message>
            <source>DC</source>
            <comment>Device Config</comment>
            <translation>Нас</translation>
        </message>
        <message>
            <source>DM</source>
            <comment>Device Manager</comment>
            <translation>Уст</translation>
        </message>
        <message>
            <source>DM</source>
            <comment>Disk Manager</comment>
            <translation>Дис</translation>
        </message>
        <message>
            <source>EC</source>
            <comment>Encode Config</comment>
            <translation>Код</translation>
        </message>
        <message>
            <source>EX</source>
            <comment>Exception Handling</comment>
            <translation>Сбои</translation>
        </message>
        <message>
            <source>H</source>
            <comment>Home</comment>
            <translation>Гл</translation>
        </message>
        <message>
            <source>Log</source>
            <comment>Log</comment>
            <translation>Жур</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>Map</comment>
            <translation>Кар</translation>
        </message>
        <message>
            <source>M</source>
            <comment>Monitor</comment>
            <translation>Наб</translation>
        </message>
        <message>
            <source>NW</source>
            <comment>Network</comment>
            <translation>Сеть</translation>
        </message>
        <message>
            <source>OV</source>
            <comment>Overlay</comment>
            <translation>OSD</translation>
        </message>
        <message>
            <source>PT</source>
            <comment>PTZ Config</comment>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>PB</source>
            <comment>Playback</comment>
            <translation>Арх</translation>
        </message>
        <message>
            <source>SN</source>
            <comment>Snap Config</comment>
            <translation>Сни</translation>
        </message>
        <message>
            <source>RS</source>
            <comment>Record Settings</comment>
            <translation>Зап</translation>
        </message>
        <message>
            <source>SC</source>
            <comment>System Config</comment>
            <translation>Сис</translation>
        </message>
        <message>
            <source>TC</source>
            <comment>Tour Config</comment>
            <translation>Тур</translation>
        </message>
        <message>
            <source>UM</source>
            <comment>User Manager</comment>
            <translation>Пол</translation>
        </message>
        <message>
            <source>VI</source>
            <comment>Version Info</comment>
            <translation>Вер</translation>
        </message>
        <message>
            <source>VD</source>
            <comment>Video Detect</comment>
            <translation>Дет</translation>
        </message>
        <message>
            <source>TM</source>
            <comment>Tool Manager</comment>
            <translation>Сер</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>Decoder</comment>
            <translation>Дек</translation>
        </message>
        <message>
            <source>IN</source>
            <comment>Alarm Input</comment>
            <translation>ВХ</translation>
        </message>
        <message>
            <source>OUT</source>
            <comment>Alarm Output</comment>
            <translation>ВЫХ</translation>
        </message>
    </context>
    <context>
        <name>UserAccount</name>
        <message>
            <source>Add User Failed!</source>
            <translation>Не удалось добавить пользователя!</translation>
        </message>
        <message>
            <source>Add Group Failed!</source>
            <translation>Не удалось добавить группу!</translation>
        </message>
        <message>
            <source>Modify User Failed!</source>
            <translation>Не удалось изменить пользователя!</translation>
        </message>
        <message>
            <source>Modify Group Failed!</source>
            <translation>Не удалось изменить группу!</translation>
        </message>
        <message>
            <source>Modify Password Failed!</source>
            <translation>Не удалось изменить пароль!</translation>
        </message>
        <message>
            <source>Delete User Failed!</source>
            <translation>Не удалось удалить пользователя!</translation>
        </message>
        <message>
            <source>Delete Group Failed!</source>
            <translation>Не удалось удалить группу!</translation>
        </message>
        <message>
            <source>Unknown Error!</source>
            <translation>Неизвестная ошибка!</translation>
        </message>
        <message>
            <source>User added.</source>
            <translation>Пользователь добавлен.</translation>
        </message>
        <message>
            <source>Group added.</source>
            <translation>Группа добавлена.</translation>
        </message>
        <message>
            <source>User changed.</source>
            <translation>Пользователь изменён.</translation>
        </message>
        <message>
            <source>Group changed.</source>
            <translation>Группа изменена.</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>Пароль изменён.</translation>
        </message>
        <message>
            <source>User deleted.</source>
            <translation>Пользователь удалён.</translation>
        </message>
        <message>
            <source>Group deleted.</source>
            <translation>Группа удалена.</translation>
        </message>
        <message>
            <source>The user already exists.</source>
            <translation>Пользователь уже существует.</translation>
        </message>
        <message>
            <source>The group already exists.</source>
            <translation>Группа уже существует.</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>Пользователь не существует.</translation>
        </message>
        <message>
            <source>Wrong password.</source>
            <translation>Неверный пароль.</translation>
        </message>
        <message>
            <source>This user is reserved.</source>
            <translation>Это служебный пользователь.</translation>
        </message>
        <message>
            <source>This group still has users.</source>
            <translation>В группе ещё есть пользователи.</translation>
        </message>
        <message>
            <source>The group does not exist.</source>
            <translation>Группа не существует.</translation>
        </message>
    </context>
    <context>
        <name>cuartconfig</name>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>GPS</source>
            <translation>GPS</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Общего назначения</translation>
        </message>
        <message>
            <source>Ranging</source>
            <translation>Дальномер</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Прозрачный канал</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>Функция</translation>
        </message>
        <message>
            <source>Data Bits</source>
            <translation>Биты данных</translation>
        </message>
        <message>
            <source>Stop Bits</source>
            <translation>Стоповые биты</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>Чётность</translation>
        </message>
        <message>
            <source>Baud Rate</source>
            <translation>Скорость</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>%1 is running</source>
            <translation>%1 уже запущена</translation>
        </message>
        <message>
            <source>%1 cannot keep its data in %2: %3</source>
            <translation>%1 не может хранить данные в %2: %3</translation>
        </message>
        <message>
            <source>The lock file %1 cannot be written</source>
            <translation>Не удаётся записать файл блокировки %1</translation>
        </message>
    </context>
</TS>
