<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
    <context>
        <name>AccountForm</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>CAIFaceTipWidget</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Age</source>
            <translation>年齡</translation>
        </message>
        <message>
            <source>20</source>
            <translation>20</translation>
        </message>
        <message>
            <source>FaceTip</source>
            <translation>人臉提示</translation>
        </message>
        <message>
            <source>Face Tip</source>
            <translation>人臉提示</translation>
        </message>
    </context>
    <context>
        <name>CAboutDialog</name>
        <message>
            <source>Name:</source>
            <translation>名稱：</translation>
        </message>
        <message>
            <source>Version:</source>
            <translation>版本：</translation>
        </message>
        <message>
            <source>Release Date:</source>
            <translation>發行日期：</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>電子郵件：</translation>
        </message>
        <message>
            <source>Home Page:</source>
            <translation>網站：</translation>
        </message>
        <message>
            <source>About</source>
            <translation>關於</translation>
        </message>
    </context>
    <context>
        <name>CAddGroupDlg</name>
        <message>
            <source>Add Group</source>
            <translation>新增群組</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名稱：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>儲存並繼續</translation>
        </message>
        <message>
            <source>Rename Group</source>
            <translation>重新命名群組</translation>
        </message>
        <message>
            <source>Enter a group name</source>
            <translation>請輸入群組名稱</translation>
        </message>
        <message>
            <source>Enter a group name.</source>
            <translation>請輸入群組名稱。</translation>
        </message>
        <message>
            <source>A group name can have at most %1 characters.</source>
            <translation>群組名稱最多 %1 個字元。</translation>
        </message>
        <message>
            <source>A group name cannot contain single quotes (').</source>
            <translation>群組名稱不能包含單引號（'）。</translation>
        </message>
        <message>
            <source>A group with this name already exists.</source>
            <translation>已有同名群組。</translation>
        </message>
        <message>
            <source>Group added.</source>
            <translation>群組已新增。</translation>
        </message>
    </context>
    <context>
        <name>CAddViewProjectDlg</name>
        <message>
            <source>Add View</source>
            <translation>新增檢視</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名稱：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Enter a view name</source>
            <translation>請輸入檢視名稱</translation>
        </message>
        <message>
            <source>Enter a view name.</source>
            <translation>請輸入檢視名稱。</translation>
        </message>
        <message>
            <source>A view name can have at most %1 characters.</source>
            <translation>檢視名稱最多 %1 個字元。</translation>
        </message>
        <message>
            <source>A view name cannot contain single quotes (').</source>
            <translation>檢視名稱不能包含單引號（'）。</translation>
        </message>
    </context>
    <context>
        <name>CAiFaceRightInfoWidget</name>
        <message>
            <source>Female</source>
            <translation>女</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>男</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <comment>gender, age</comment>
            <translation>%1，%2</translation>
        </message>
    </context>
    <context>
        <name>CAlarmChnlDefinedUint</name>
        <message>
            <source>Video Channel %1</source>
            <translation>影像通道 %1</translation>
        </message>
        <message>
            <source>IO Alarm Channel %1</source>
            <translation>I/O 警報通道 %1</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigNewPlanWidget</name>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>Describe</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>來源</translation>
        </message>
        <message>
            <source>Linkage</source>
            <translation>連動</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>上一步</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigPanel</name>
        <message>
            <source>Arm or Disarm</source>
            <translation>設防/解除設防</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>Apply Failed!</source>
            <translation>套用失敗！</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>警報設定</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已儲存。</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigWidget</name>
        <message>
            <source>Global Config</source>
            <translation>全域設定</translation>
        </message>
    </context>
    <context>
        <name>CAlarmDefinedPanel</name>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Arm Settings</source>
            <translation>設防設定</translation>
        </message>
    </context>
    <context>
        <name>CAlarmDefinedUnit</name>
        <message>
            <source>Disarm</source>
            <translation>解除設防</translation>
        </message>
        <message>
            <source>Arm</source>
            <translation>設防</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>視訊遺失</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>I/O 警報</translation>
        </message>
        <message>
            <source>Alarm:%1</source>
            <translation>警報：%1</translation>
        </message>
    </context>
    <context>
        <name>CAlarmGlobalConfigWidget</name>
        <message>
            <source>Sound</source>
            <translation>聲音</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>視訊遺失</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>I/O 警報</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>Apply Failed!</source>
            <translation>套用失敗！</translation>
        </message>
        <message>
            <source>Select Sound File</source>
            <translation>選擇音效檔</translation>
        </message>
        <message>
            <source>Sound File</source>
            <translation>音效檔</translation>
        </message>
        <message>
            <source>Pre-record:</source>
            <translation>預錄：</translation>
        </message>
        <message>
            <source>Start recording when an alarm occurs</source>
            <translation>警報發生時開始錄影</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已儲存。</translation>
        </message>
        <message>
            <source>No sound device (%1): the alarm sound cannot be heard.</source>
            <translation>沒有音訊裝置（%1）：無法聽到警報聲音。</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played.</source>
            <translation>無法播放音效檔 %1。</translation>
        </message>
    </context>
    <context>
        <name>CAlarmIOConfig</name>
        <message>
            <source>Alarm Input</source>
            <translation>警報輸入</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>警報輸出</translation>
        </message>
    </context>
    <context>
        <name>CAlarmInfoWidget</name>
        <message>
            <source>Clear List</source>
            <translation>清除清單</translation>
        </message>
        <message>
            <source>Unhandled/All</source>
            <translation>未處理/全部</translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>記錄數量</translation>
        </message>
        <message>
            <source>The list holds unprocessed alarms (%1 of %2). Clear it anyway?</source>
            <translation>清單中有未處理的警報（共 %2 筆，其中 %1 筆未處理）。仍要清除嗎？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>CAlarmInputConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Local Alarm</source>
            <translation>本機警報</translation>
        </message>
        <message>
            <source>IPC Alarm</source>
            <translation>IPC 警報</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>警報類型</translation>
        </message>
        <message>
            <source>Normally Closed</source>
            <translation>常閉</translation>
        </message>
        <message>
            <source>Normally Open</source>
            <translation>常開</translation>
        </message>
        <message>
            <source>Alarm Inputs</source>
            <translation>警報輸入設定</translation>
        </message>
    </context>
    <context>
        <name>CAlarmLinkPanel</name>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Link Config</source>
            <translation>連動設定</translation>
        </message>
        <message>
            <source>Link List</source>
            <translation>連動清單</translation>
        </message>
        <message>
            <source>Link Device</source>
            <translation>連動裝置</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>警報類型</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>裝置</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>視窗</translation>
        </message>
        <message>
            <source>Preset Point</source>
            <translation>預設點</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>停留時間</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>I/O 警報</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>視訊遺失</translation>
        </message>
    </context>
    <context>
        <name>CAlarmOutputConfig</name>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手動</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>狀態</translation>
        </message>
        <message>
            <source>Alarm Mode</source>
            <translation>警報模式</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>CAlarmPeriod</name>
        <message>
            <source>Week</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>All days</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Alarm Schedule</source>
            <translation>警報排程</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>開始時間晚於結束時間。</translation>
        </message>
    </context>
    <context>
        <name>CAlarmPromptConfig</name>
        <message>
            <source>Camera Masking:</source>
            <translation>遮蔽偵測：</translation>
        </message>
        <message>
            <source>Camera Masking File</source>
            <translation>遮蔽偵測音效檔</translation>
        </message>
        <message>
            <source>Motion Detect:</source>
            <translation>移動偵測：</translation>
        </message>
        <message>
            <source>Motion Detect File</source>
            <translation>移動偵測音效檔</translation>
        </message>
        <message>
            <source>Video Loss:</source>
            <translation>視訊遺失：</translation>
        </message>
        <message>
            <source>Video Loss File</source>
            <translation>視訊遺失音效檔</translation>
        </message>
        <message>
            <source>Disk Full:</source>
            <translation>硬碟已滿：</translation>
        </message>
        <message>
            <source>Disk Full File</source>
            <translation>硬碟已滿音效檔</translation>
        </message>
        <message>
            <source>Disk Error:</source>
            <translation>硬碟錯誤：</translation>
        </message>
        <message>
            <source>Disk Error File</source>
            <translation>硬碟錯誤音效檔</translation>
        </message>
        <message>
            <source>External:</source>
            <translation>外部警報：</translation>
        </message>
        <message>
            <source>External File</source>
            <translation>外部警報音效檔</translation>
        </message>
        <message>
            <source>Link video type:</source>
            <translation>連動影像類型：</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主串流</translation>
        </message>
        <message>
            <source>Sub Stream</source>
            <translation>子串流</translation>
        </message>
        <message>
            <source>Open Video</source>
            <translation>開啟影像</translation>
        </message>
        <message>
            <source>Loop Play</source>
            <translation>重複播放</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>瀏覽</translation>
        </message>
        <message>
            <source>Listen</source>
            <translation>試聽</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>開啟檔案</translation>
        </message>
    </context>
    <context>
        <name>CAppVersionInfo</name>
        <message>
            <source>The updater AppUpdate is not installed beside the program</source>
            <translation>程式資料夾中未安裝更新程式 AppUpdate</translation>
        </message>
    </context>
    <context>
        <name>CAreaSelect</name>
        <message>
            <source>Area Selection Setting</source>
            <translation>區域選擇設定</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>選擇</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>CBackupWidget</name>
        <message>
            <source>Browse</source>
            <translation>瀏覽</translation>
        </message>
        <message>
            <source>Database Backup</source>
            <translation>資料庫備份</translation>
        </message>
        <message>
            <source>Backup data path:</source>
            <translation>備份資料路徑：</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>備份</translation>
        </message>
        <message>
            <source>Recovery data path:</source>
            <translation>還原資料路徑：</translation>
        </message>
        <message>
            <source>Recovery</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Record Backup</source>
            <translation>錄影備份</translation>
        </message>
        <message>
            <source>Look up File</source>
            <translation>尋找檔案</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>The restore program is missing!</source>
            <translation>找不到還原程式！</translation>
        </message>
        <message>
            <source>Directory does not exist</source>
            <translation>資料夾不存在</translation>
        </message>
        <message>
            <source>The user data folder is not valid</source>
            <translation>使用者資料資料夾無效</translation>
        </message>
        <message>
            <source>The backup folder does not exist</source>
            <translation>備份資料夾不存在</translation>
        </message>
        <message>
            <source>No backup data in this folder</source>
            <translation>此資料夾中沒有備份資料</translation>
        </message>
        <message>
            <source>The backup file %1 is damaged</source>
            <translation>備份檔案 %1 已損毀</translation>
        </message>
        <message>
            <source>The program did not end</source>
            <translation>程式未結束</translation>
        </message>
        <message>
            <source>%1 could not be written</source>
            <translation>無法寫入 %1</translation>
        </message>
        <message>
            <source>Data recovery failed, nothing was changed: %1</source>
            <translation>資料恢復失敗，未做任何變更：%1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Conversion failed! %1</source>
            <translation>轉換失敗！%1</translation>
        </message>
        <message>
            <source>Conversion done: %1</source>
            <translation>轉換完成：%1</translation>
        </message>
        <message>
            <source>Conversion failed! The file %1 cannot be read.</source>
            <translation>轉換失敗！無法讀取檔案 %1。</translation>
        </message>
        <message>
            <source>Conversion of %1 failed!</source>
            <translation>%1 轉換失敗！</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>AVI file folder:</source>
            <translation>AVI 檔案儲存路徑：</translation>
        </message>
        <message>
            <source>Convert H.264 to AVI</source>
            <translation>H.264 轉 AVI</translation>
        </message>
        <message>
            <source>A path cannot contain single quotes (').</source>
            <translation>路徑不能包含單引號（'）。</translation>
        </message>
        <message>
            <source>Choose Folder</source>
            <translation>選擇資料夾</translation>
        </message>
        <message>
            <source>Select a file path.</source>
            <translation>請選擇檔案路徑。</translation>
        </message>
        <message>
            <source>The backup folder cannot be the user data folder.</source>
            <translation>備份資料夾不能是使用者資料資料夾。</translation>
        </message>
        <message>
            <source>Backup failed. %1</source>
            <translation>備份失敗。%1</translation>
        </message>
        <message>
            <source>Backup failed: %1 could not be written to %2.</source>
            <translation>備份失敗：無法將 %1 寫入 %2。</translation>
        </message>
        <message>
            <source>Select a recording file in H.264 format.</source>
            <translation>請選擇 H.264 格式的錄影檔。</translation>
        </message>
        <message>
            <source>The backup in %1 holds this user's devices, settings, logs, views, tours and maps.
It does not hold the local users, the remembered login, or the recordings, snapshots and downloads.</source>
            <translation>%1 中的備份包含此使用者的裝置、設定、日誌、檢視、輪巡和地圖。
備份不包含本機使用者和記住的登入資訊，也不包含錄影、快照和下載的檔案。</translation>
        </message>
        <message>
            <source>Recovery puts back this user's devices, settings, record plans, views, tours and maps from %1.
The client log, the local recordings (those made since the backup too), the local users and the remembered login stay as they are.
Restoring the data restarts the program. Restart it now?</source>
            <translation>還原會從 %1 取回此使用者的裝置、設定、錄影排程、檢視、輪巡和地圖。
用戶端日誌、本機錄影（包括備份之後錄製的）、本機使用者和記住的登入資訊維持不變。
還原資料需要重新啟動程式。是否立即重新啟動？</translation>
        </message>
        <message>
            <source>Data recovered from %1; the client log, the local recordings, the local users and the remembered login stay as they were</source>
            <translation>已從 %1 恢復資料；用戶端日誌、本機錄影、本機使用者和記住的登入資訊維持不變</translation>
        </message>
        <message>
            <source>Data recovered from %1; the client settings (the backup holds none), the client log, the local recordings, the local users and the remembered login stay as they were</source>
            <translation>已從 %1 恢復資料；用戶端設定（備份中沒有用戶端設定）、用戶端日誌、本機錄影、本機使用者和記住的登入資訊維持不變</translation>
        </message>
        <message>
            <source>H.264 recording file:</source>
            <translation>H.264 錄影檔：</translation>
        </message>
        <message>
            <source>H.264 Recordings</source>
            <translation>H.264 錄影檔</translation>
        </message>
        <message>
            <source>Data Recovery</source>
            <translation>資料恢復</translation>
        </message>
        <message>
            <source>, </source>
            <translation>、</translation>
        </message>
        <message>
            <source>Record disks of the backup that this account cannot write were not taken: %1. No record disk is set: choose one in Record Settings.</source>
            <translation>備份中此帳號無法寫入的錄影磁碟未被採用：%1。未設定錄影磁碟：請在「錄影設定」中選擇。</translation>
        </message>
        <message>
            <source>Record disks of the backup that this account cannot write were not taken: %1. Record disks in use: %2.</source>
            <translation>備份中此帳號無法寫入的錄影磁碟未被採用：%1。使用中的錄影磁碟：%2。</translation>
        </message>
    </context>
    <context>
        <name>CBatchUpgradeWidget</name>
        <message>
            <source>Upgrade File</source>
            <translation>升級檔案</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>(The default selection, online devices)</source>
            <translation>（預設選取線上裝置）</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>升級</translation>
        </message>
        <message>
            <source>Upgrade Failed</source>
            <translation>升級失敗</translation>
        </message>
        <message>
            <source>Start Upgrade</source>
            <translation>開始升級</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>下載中</translation>
        </message>
        <message>
            <source>Upgrading</source>
            <translation>升級中</translation>
        </message>
        <message>
            <source>The upgrade file path is too long!</source>
            <translation>升級檔案路徑過長！</translation>
        </message>
        <message>
            <source>Bin (*.bin)</source>
            <translation>Bin (*.bin)</translation>
        </message>
        <message>
            <source>Please select one upgrade file</source>
            <translation>請選擇一個升級檔案</translation>
        </message>
        <message>
            <source>Please select one device</source>
            <translation>請選擇一台裝置</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>瀏覽</translation>
        </message>
        <message>
            <source>Note: during the upgrade, do not change, remove or restart the device!</source>
            <translation>注意：升級期間請勿修改、刪除或重新啟動裝置！</translation>
        </message>
        <message>
            <source>All IP Cameras</source>
            <translation>全部 IPC</translation>
        </message>
        <message>
            <source>All DVRs</source>
            <translation>全部 DVR</translation>
        </message>
        <message>
            <source>All NVRs</source>
            <translation>全部 NVR</translation>
        </message>
        <message>
            <source>Upgraded</source>
            <translation>已升級</translation>
        </message>
        <message>
            <source>Sending data</source>
            <translation>傳送資料</translation>
        </message>
        <message>
            <source>Device %1: %2</source>
            <translation>裝置 %1：%2</translation>
        </message>
        <message>
            <source>Batch Upgrade</source>
            <translation>批次升級</translation>
        </message>
    </context>
    <context>
        <name>CBottomWidget</name>
        <message>
            <source>User:</source>
            <translation>使用者：</translation>
        </message>
        <message>
            <source>admin</source>
            <translation>admin</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>時間：</translation>
        </message>
        <message>
            <source>2014/12/20  12:00:00</source>
            <translation>2014/12/20  12:00:00</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>狀態列</translation>
        </message>
    </context>
    <context>
        <name>CCameraParamConfig</name>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Multicolor</source>
            <translation>彩色</translation>
        </message>
        <message>
            <source>Indoor</source>
            <translation>室內</translation>
        </message>
        <message>
            <source>Outdoor</source>
            <translation>室外</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Low</source>
            <translation>低</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Strong</source>
            <translation>強</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>關</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>開</translation>
        </message>
        <message>
            <source>Wall</source>
            <translation>壁掛</translation>
        </message>
        <message>
            <source>Backlight</source>
            <translation>背光補償</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>鏡像</translation>
        </message>
        <message>
            <source>Auto Iris</source>
            <translation>自動光圈</translation>
        </message>
        <message>
            <source>Flip</source>
            <translation>翻轉</translation>
        </message>
        <message>
            <source>IR Swap</source>
            <translation>紅外線切換</translation>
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
            <translation>曝光模式</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>毫秒</translation>
        </message>
        <message>
            <source>Clear Fog</source>
            <translation>除霧</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>等級</translation>
        </message>
        <message>
            <source>Day/Night Mode</source>
            <translation>日夜模式</translation>
        </message>
        <message>
            <source>Scene Mode</source>
            <translation>場景模式</translation>
        </message>
        <message>
            <source>Video Profile</source>
            <translation>影像設定檔</translation>
        </message>
        <message>
            <source>Slow shutter</source>
            <translation>慢速快門</translation>
        </message>
        <message>
            <source>Day NT Level</source>
            <translation>白天降噪等級</translation>
        </message>
        <message>
            <source>Night NT Level</source>
            <translation>夜間降噪等級</translation>
        </message>
        <message>
            <source>AGC</source>
            <translation>自動增益</translation>
        </message>
        <message>
            <source>Upper</source>
            <translation>上限</translation>
        </message>
        <message>
            <source>Wide Dynamic</source>
            <translation>寬動態</translation>
        </message>
        <message>
            <source>AE Reference</source>
            <translation>曝光參考值</translation>
        </message>
        <message>
            <source>(Default 50)</source>
            <translation>（預設 50）</translation>
        </message>
        <message>
            <source>DNC Threshold</source>
            <translation>日夜切換臨界值</translation>
        </message>
        <message>
            <source>AE Sensitivity</source>
            <translation>曝光靈敏度</translation>
        </message>
        <message>
            <source>Black and White</source>
            <translation>黑白</translation>
        </message>
        <message>
            <source>Sync Switch</source>
            <translation>同步切換</translation>
        </message>
        <message>
            <source>Auto Switch</source>
            <translation>自動切換</translation>
        </message>
        <message>
            <source>Manual %1</source>
            <translation>手動 %1</translation>
        </message>
        <message>
            <source>Style 1</source>
            <translation>風格 1</translation>
        </message>
        <message>
            <source>Style 2</source>
            <translation>風格 2</translation>
        </message>
        <message>
            <source>Style 3</source>
            <translation>風格 3</translation>
        </message>
        <message>
            <source>Ceiling</source>
            <translation>吸頂</translation>
        </message>
        <message>
            <source>Desk</source>
            <translation>桌面</translation>
        </message>
        <message>
            <source>Fisheye Scene</source>
            <translation>魚眼場景</translation>
        </message>
        <message>
            <source>Fisheye Mount</source>
            <translation>魚眼應用</translation>
        </message>
        <message>
            <source>IR-Cut Filter</source>
            <translation>IR-CUT 濾光片</translation>
        </message>
        <message>
            <source>Anti-flicker</source>
            <translation>防閃爍</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>原始</translation>
        </message>
    </context>
    <context>
        <name>CCaptureDialog</name>
        <message>
            <source>Device:</source>
            <translation>裝置：</translation>
        </message>
        <message>
            <source>Channel:</source>
            <translation>通道：</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>時間：</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>格式：</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小：</translation>
        </message>
        <message>
            <source>Reason:</source>
            <translation>原因：</translation>
        </message>
        <message>
            <source>Save Path:</source>
            <translation>儲存路徑：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Daily maintenance</source>
            <translation>日常維護</translation>
        </message>
        <message>
            <source>Open Directory</source>
            <translation>開啟資料夾</translation>
        </message>
        <message>
            <source>Snapshot Information</source>
            <translation>快照資訊</translation>
        </message>
    </context>
    <context>
        <name>CChannelManagerConfig</name>
        <message>
            <source>Digital Channel</source>
            <translation>數位通道</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>通道狀態</translation>
        </message>
        <message>
            <source>Channel Mode</source>
            <translation>通道模式</translation>
        </message>
    </context>
    <context>
        <name>CChannelModeConfig</name>
        <message>
            <source>Virtual Channels</source>
            <translation>虛擬通道</translation>
        </message>
        <message>
            <source>Network Channels</source>
            <translation>網路通道</translation>
        </message>
        <message>
            <source>Max. Playback Channels</source>
            <translation>最大回放路數</translation>
        </message>
        <message>
            <source>Default Playback Channels</source>
            <translation>預設回放路數</translation>
        </message>
    </context>
    <context>
        <name>CChannelNameSet</name>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The channel name is too long!</source>
            <translation>通道名稱過長！</translation>
        </message>
        <message>
            <source>Channel Name %1</source>
            <translation>通道名稱 %1</translation>
        </message>
        <message>
            <source>Channel Name Setting</source>
            <translation>通道名稱設定</translation>
        </message>
    </context>
    <context>
        <name>CColorControl</name>
        <message>
            <source>Brightness</source>
            <translation>亮度</translation>
        </message>
        <message>
            <source>Hue</source>
            <translation>色調</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>對比</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>飽和度</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重設</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>還原預設值</translation>
        </message>
    </context>
    <context>
        <name>CColorControlWidget</name>
        <message>
            <source>Video Color</source>
            <translation>影像色彩</translation>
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
            <translation>雲端</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>電子郵件</translation>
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
            <translation>系統</translation>
        </message>
        <message>
            <source>Encode</source>
            <translation>編碼</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>攝影機</translation>
        </message>
        <message>
            <source>Exception</source>
            <translation>異常</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Video Loss Detect</source>
            <translation>視訊遺失偵測</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>使用者管理</translation>
        </message>
        <message>
            <source>UART</source>
            <translation>序列埠</translation>
        </message>
        <message>
            <source>PPPoE</source>
            <translation>PPPoE</translation>
        </message>
        <message>
            <source>Could not read the %1 settings: %2</source>
            <translation>無法讀取%1設定：%2</translation>
        </message>
        <message>
            <source>Could not read the settings: %1</source>
            <translation>無法讀取設定：%1</translation>
        </message>
        <message>
            <source>The time must be greater than 0 seconds.</source>
            <translation>時間必須大於 0 秒。</translation>
        </message>
        <message>
            <source>Saving the %1 settings: %2</source>
            <translation>儲存%1設定：%2</translation>
        </message>
        <message>
            <source>Saving the settings: %1</source>
            <translation>儲存設定：%1</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>自動維護</translation>
        </message>
        <message>
            <source>This device has no such settings.</source>
            <translation>此裝置沒有這類設定。</translation>
        </message>
    </context>
    <context>
        <name>CConfigTabWindow</name>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>CDSTSettingDlg</name>
        <message>
            <source>DST Setting</source>
            <translation>夏令時間設定</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>January</source>
            <translation>一月</translation>
        </message>
        <message>
            <source>February</source>
            <translation>二月</translation>
        </message>
        <message>
            <source>March</source>
            <translation>三月</translation>
        </message>
        <message>
            <source>April</source>
            <translation>四月</translation>
        </message>
        <message>
            <source>May</source>
            <translation>五月</translation>
        </message>
        <message>
            <source>June</source>
            <translation>六月</translation>
        </message>
        <message>
            <source>July</source>
            <translation>七月</translation>
        </message>
        <message>
            <source>August</source>
            <translation>八月</translation>
        </message>
        <message>
            <source>September</source>
            <translation>九月</translation>
        </message>
        <message>
            <source>October</source>
            <translation>十月</translation>
        </message>
        <message>
            <source>November</source>
            <translation>十一月</translation>
        </message>
        <message>
            <source>December</source>
            <translation>十二月</translation>
        </message>
        <message>
            <source>First</source>
            <translation>第一個</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>第二個</translation>
        </message>
        <message>
            <source>Third</source>
            <translation>第三個</translation>
        </message>
        <message>
            <source>Fourth</source>
            <translation>第四個</translation>
        </message>
        <message>
            <source>Last</source>
            <translation>最後一個</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>CDecCofingPanel</name>
        <message>
            <source>Decoder</source>
            <translation>解碼器</translation>
        </message>
        <message>
            <source>Cameras</source>
            <translation>攝影機</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>方案</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>New Scheme</source>
            <translation>新增方案</translation>
        </message>
        <message>
            <source>Scheme Name:</source>
            <translation>方案名稱：</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>預覽</translation>
        </message>
        <message>
            <source>New Scheme %1</source>
            <translation>新方案 %1</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>不儲存</translation>
        </message>
        <message>
            <source>Delete the scheme "%1"?</source>
            <translation>刪除方案「%1」？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>The current scheme has not been saved. Save it?</source>
            <translation>目前方案尚未儲存。是否儲存？</translation>
        </message>
    </context>
    <context>
        <name>CDecoderDisplayBox</name>
        <message>
            <source>Analog Channel</source>
            <translation>類比通道</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>未設定</translation>
        </message>
        <message>
            <source>Tour Configured</source>
            <translation>已設定輪巡</translation>
        </message>
        <message>
            <source>This channel is an analog channel.</source>
            <translation>此通道為類比通道。</translation>
        </message>
        <message>
            <source>Sync Window Mode</source>
            <translation>同步視窗模式</translation>
        </message>
        <message>
            <source>The device no longer exists. Delete this scheme and add the device again.</source>
            <translation>裝置已不存在。請刪除此方案並重新新增裝置。</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>未啟用</translation>
        </message>
        <message>
            <source>Could not read the digital channel settings.</source>
            <translation>無法讀取數位通道設定。</translation>
        </message>
        <message>
            <source>Could not set the channel. Check that the channel exists.</source>
            <translation>無法設定通道。請確認通道是否存在。</translation>
        </message>
        <message>
            <source>Could not set the channel.</source>
            <translation>無法設定通道。</translation>
        </message>
        <message>
            <source>The device is offline.</source>
            <translation>裝置離線。</translation>
        </message>
        <message>
            <source>A digital channel cannot be set.</source>
            <translation>數位通道無法設定。</translation>
        </message>
        <message>
            <source>The configuration failed. The device may not support this split.</source>
            <translation>設定失敗。裝置可能不支援此分割。</translation>
        </message>
    </context>
    <context>
        <name>CDesktopInfoTipWidget</name>
        <message>
            <source>Movie</source>
            <translation>影片</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Double click to see the messages</source>
            <translation>按兩下以檢視訊息</translation>
        </message>
        <message>
            <source>Show alarm tip</source>
            <translation>顯示警報提示</translation>
        </message>
        <message>
            <source>Hide alarm tip</source>
            <translation>隱藏警報提示</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隱藏</translation>
        </message>
    </context>
    <context>
        <name>CDeviceConfigPanel</name>
        <message>
            <source>General Config</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>警報設定</translation>
        </message>
        <message>
            <source>Storage Config</source>
            <translation>儲存設定</translation>
        </message>
        <message>
            <source>System Config</source>
            <translation>系統設定</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>網路</translation>
        </message>
        <message>
            <source>Encode Config</source>
            <translation>編碼設定</translation>
        </message>
        <message>
            <source>Camera Param</source>
            <translation>攝影機參數</translation>
        </message>
        <message>
            <source>Overlay</source>
            <translation>疊加</translation>
        </message>
        <message>
            <source>PTZ Config</source>
            <translation>PTZ 設定</translation>
        </message>
        <message>
            <source>Channel Manager</source>
            <translation>通道管理</translation>
        </message>
        <message>
            <source>Tool Manager</source>
            <translation>工具管理</translation>
        </message>
        <message>
            <source>Version Info</source>
            <translation>版本資訊</translation>
        </message>
        <message>
            <source>Abnormality</source>
            <translation>異常</translation>
        </message>
        <message>
            <source>Exception Handling</source>
            <translation>異常處理</translation>
        </message>
        <message>
            <source>Video Detect</source>
            <translation>影像偵測</translation>
        </message>
        <message>
            <source>Alarm Input</source>
            <translation>警報輸入</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>警報輸出</translation>
        </message>
        <message>
            <source>Disk Manager</source>
            <translation>硬碟管理</translation>
        </message>
        <message>
            <source>Record Config</source>
            <translation>錄影設定</translation>
        </message>
        <message>
            <source>Snap Config</source>
            <translation>快照設定</translation>
        </message>
    </context>
    <context>
        <name>CDeviceConfigWidget</name>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>The channel name is too long.</source>
            <translation>通道名稱過長。</translation>
        </message>
        <message>
            <source>Settings saved. They take effect after the device restarts. Restart now?</source>
            <translation>設定已儲存，裝置重新啟動後生效。是否立即重新啟動？</translation>
        </message>
        <message>
            <source>Defaults restored. They take effect after the device restarts. Restart now?</source>
            <translation>已還原預設值，裝置重新啟動後生效。是否立即重新啟動？</translation>
        </message>
    </context>
    <context>
        <name>CDeviceEditDlg</name>
        <message>
            <source>Add Device</source>
            <translation>新增裝置</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>裝置名稱：</translation>
        </message>
        <message>
            <source>Group:</source>
            <translation>群組：</translation>
        </message>
        <message>
            <source>Login Type:</source>
            <translation>登入類型：</translation>
        </message>
        <message>
            <source>IP/Domain:</source>
            <translation>IP/網域名稱：</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>連接埠：</translation>
        </message>
        <message>
            <source>UUID</source>
            <translation>UUID</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密碼：</translation>
        </message>
        <message>
            <source>Vendor:</source>
            <translation>廠商：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>IP/Domain</source>
            <translation>IP/網域名稱</translation>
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
            <translation>已達 1000 台裝置的上限！</translation>
        </message>
        <message>
            <source>Edit Device</source>
            <translation>編輯裝置</translation>
        </message>
        <message>
            <source>Wrong serial format!</source>
            <translation>序號格式錯誤！</translation>
        </message>
        <message>
            <source>User Name:</source>
            <translation>使用者名稱：</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>儲存並繼續</translation>
        </message>
        <message>
            <source>ONVIF</source>
            <translation>ONVIF</translation>
        </message>
        <message>
            <source>Enter a device name.</source>
            <translation>請輸入裝置名稱。</translation>
        </message>
        <message>
            <source>A device name can have at most %1 characters.</source>
            <translation>裝置名稱最多 %1 個字元。</translation>
        </message>
        <message>
            <source>The device already exists.</source>
            <translation>裝置已存在。</translation>
        </message>
        <message>
            <source>Enter an IP address or domain.</source>
            <translation>請輸入 IP 位址或網域名稱。</translation>
        </message>
        <message>
            <source>Enter the UUID.</source>
            <translation>請輸入 UUID。</translation>
        </message>
        <message>
            <source>Enter a user name.</source>
            <translation>請輸入使用者名稱。</translation>
        </message>
        <message>
            <source>Could not read the device information.</source>
            <translation>無法讀取裝置資訊。</translation>
        </message>
        <message>
            <source>The port must be from 1 to 65535.</source>
            <translation>連接埠必須為 1 到 65535。</translation>
        </message>
    </context>
    <context>
        <name>CDeviceManagerWidget</name>
        <message>
            <source>Device Manage</source>
            <translation>裝置管理</translation>
        </message>
        <message>
            <source>The following devices have been found:</source>
            <translation>找到以下裝置：</translation>
        </message>
        <message>
            <source>Search Again</source>
            <translation>重新搜尋</translation>
        </message>
        <message>
            <source>Refresh Signal</source>
            <translation>重新整理訊號</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>The following devices have been added:</source>
            <translation>已新增以下裝置：</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>新增群組</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Every device that answered the search on the local network is added already.</source>
            <translation>區域網路中回應搜尋的裝置皆已新增。</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>No new device answered the search on the local network (devices added already are not listed). Check that the devices are on and connected, press "Search Again", or add a device by its address with "Add Manually".</source>
            <translation>區域網路中沒有新的裝置回應搜尋（已新增的裝置不會列出）。請確認裝置已開機並已連線，再按「重新搜尋」，或以「手動新增」依位址新增裝置。</translation>
        </message>
        <message>
            <source>Show devices already added</source>
            <translation>顯示已新增的裝置</translation>
        </message>
        <message>
            <source>Change the IP address automatically to log in to the device</source>
            <translation>為登入裝置，自動變更 IP</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>手動新增</translation>
        </message>
        <message>
            <source>The device has been added to My Cloud.</source>
            <translation>裝置已新增到我的雲端。</translation>
        </message>
        <message>
            <source>Select an item on the left.</source>
            <translation>請在左側選擇一項。</translation>
        </message>
        <message>
            <source>Remove these devices: %1?</source>
            <translation>移除這些裝置：%1？</translation>
        </message>
        <message>
            <source>Could not remove the device. Try again.</source>
            <translation>無法移除裝置，請再試一次。</translation>
        </message>
        <message>
            <source>Select an item on the right.</source>
            <translation>請在右側選擇一項。</translation>
        </message>
    </context>
    <context>
        <name>CDeviceTree</name>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主串流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>輔串流</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Reboot Device</source>
            <translation>重新啟動裝置</translation>
        </message>
        <message>
            <source>Talk</source>
            <translation>對講</translation>
        </message>
        <message>
            <source>Config</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重新命名</translation>
        </message>
        <message>
            <source>Open All by Main Stream</source>
            <translation>全部以主串流開啟</translation>
        </message>
        <message>
            <source>Close All Channels</source>
            <translation>關閉所有通道</translation>
        </message>
        <message>
            <source>Sync the Time of All Devices</source>
            <translation>同步所有裝置的系統時間</translation>
        </message>
        <message>
            <source>Sync System Time</source>
            <translation>同步系統時間</translation>
        </message>
        <message>
            <source>Open All by Extra Stream</source>
            <translation>全部以輔串流開啟</translation>
        </message>
    </context>
    <context>
        <name>CDeviceTreeWidget</name>
        <message>
            <source>Devices</source>
            <translation>裝置</translation>
        </message>
        <message>
            <source>View</source>
            <translation>檢視</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Select one or more channels.</source>
            <translation>請選擇一個或多個通道。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Remove the view "%1"?</source>
            <translation>要移除檢視「%1」嗎？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>CDialogTitle</name>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>還原</translation>
        </message>
    </context>
    <context>
        <name>CDigiChannelCfgPanel</name>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>插入</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>單一連線</translation>
        </message>
        <message>
            <source>Multiple</source>
            <translation>多重連線</translation>
        </message>
        <message>
            <source>Digital Channel</source>
            <translation>數位通道</translation>
        </message>
        <message>
            <source>Digital Channels</source>
            <translation>數位通道設定</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>時間同步</translation>
        </message>
        <message>
            <source>Link Mode</source>
            <translation>連線模式</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>停留時間</translation>
        </message>
        <message>
            <source>Configurations</source>
            <translation>設定清單</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>設定名稱</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>遠端通道</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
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
            <translation>通道</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>同步</translation>
        </message>
        <message>
            <source>UTC Date</source>
            <translation>UTC 日期</translation>
        </message>
        <message>
            <source>Local Time</source>
            <translation>本機時間</translation>
        </message>
        <message>
            <source>Zone Time</source>
            <translation>時區時間</translation>
        </message>
        <message>
            <source>Decode</source>
            <translation>解碼</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Sec</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Config Name</source>
            <translation>設定名稱</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>裝置類型</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>遠端通道</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Do Not Sync</source>
            <translation>不同步</translation>
        </message>
        <message>
            <source>Tour Time</source>
            <translation>輪巡時間</translation>
        </message>
        <message>
            <source>Network Configurations</source>
            <translation>網路設定清單</translation>
        </message>
        <message>
            <source>Single Link</source>
            <translation>單一連線</translation>
        </message>
        <message>
            <source>Multiple Links</source>
            <translation>多重連線</translation>
        </message>
        <message>
            <source>Real Time %1</source>
            <translation>即時優先 %1</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>均衡</translation>
        </message>
        <message>
            <source>Fluency %1</source>
            <translation>流暢優先 %1</translation>
        </message>
    </context>
    <context>
        <name>CDigitalChannelStatusConfig</name>
        <message>
            <source>Offline</source>
            <translation>離線</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已連線</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Max Resolution</source>
            <translation>最大解析度</translation>
        </message>
        <message>
            <source>Current Resolution</source>
            <translation>目前解析度</translation>
        </message>
        <message>
            <source>Connect Status</source>
            <translation>連線狀態</translation>
        </message>
        <message>
            <source>Too Many Connections</source>
            <translation>超過最大連線數</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>未設定</translation>
        </message>
        <message>
            <source>Not Logged In</source>
            <translation>未登入</translation>
        </message>
        <message>
            <source>Not Connected</source>
            <translation>未連線</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Local IP Forbidden</source>
            <translation>禁止本機 IP</translation>
        </message>
        <message>
            <source>Login Failed</source>
            <translation>登入失敗</translation>
        </message>
    </context>
    <context>
        <name>CDiskConfig</name>
        <message>
            <source>Read Only</source>
            <translation>唯讀</translation>
        </message>
        <message>
            <source>Redundant</source>
            <translation>備援</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>快照</translation>
        </message>
        <message>
            <source>R/W Disk</source>
            <translation>讀寫磁碟</translation>
        </message>
        <message>
            <source>Snapshot Disk</source>
            <translation>快照磁碟</translation>
        </message>
        <message>
            <source>Read Only Disk</source>
            <translation>唯讀磁碟</translation>
        </message>
        <message>
            <source>Redundant Disk</source>
            <translation>備援磁碟</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>格式化</translation>
        </message>
        <message>
            <source>Recover</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Partition</source>
            <translation>分割</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>狀態</translation>
        </message>
        <message>
            <source>Total Size</source>
            <translation>總容量</translation>
        </message>
        <message>
            <source>Free Size</source>
            <translation>剩餘容量</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>錯誤</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>逾時</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>儲存設定失敗！</translation>
        </message>
        <message>
            <source>Record Start Time</source>
            <translation>錄影開始時間</translation>
        </message>
        <message>
            <source>Record End Time</source>
            <translation>錄影結束時間</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>沒有權限。</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>讀寫</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Select a storage device.</source>
            <translation>請選擇一個儲存裝置。</translation>
        </message>
        <message>
            <source>The storage device becomes a working disk for reading and writing. Continue?</source>
            <translation>儲存裝置將設為工作磁碟，可讀可寫。是否繼續？</translation>
        </message>
        <message>
            <source>The storage device becomes a snapshot disk and keeps snapshots only. Continue?</source>
            <translation>儲存裝置將設為快照磁碟，只儲存快照。是否繼續？</translation>
        </message>
        <message>
            <source>The storage device becomes read-only; no recording on it is overwritten. Continue?</source>
            <translation>儲存裝置將設為唯讀，其中的錄影都不會被覆寫。是否繼續？</translation>
        </message>
        <message>
            <source>The storage device becomes a redundant disk and keeps redundant recordings only. Continue?</source>
            <translation>儲存裝置將設為備援磁碟，只儲存備援錄影。是否繼續？</translation>
        </message>
        <message>
            <source>This erases all recordings on the storage device. Continue?</source>
            <translation>此操作將清除儲存裝置中的所有錄影。是否繼續？</translation>
        </message>
        <message>
            <source>A read-only disk cannot be partitioned.</source>
            <translation>唯讀磁碟無法分割。</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>已儲存</translation>
        </message>
        <message>
            <source>Partitioned. Restart the device to apply.</source>
            <translation>分割完成。重新啟動裝置後生效。</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已儲存。</translation>
        </message>
        <message>
            <source>Formatting finished.</source>
            <translation>格式化完成。</translation>
        </message>
        <message>
            <source>This clears the error state of the storage device, which is then used again. Continue?</source>
            <translation>這會清除儲存裝置的錯誤狀態，之後該裝置會重新被使用。是否繼續？</translation>
        </message>
        <message>
            <source>The disk is split into a record partition of %1 MB and a snapshot partition of %2 MB. Everything stored on it is erased. Continue?</source>
            <translation>磁碟將分為 %1 MB 的錄影分割區和 %2 MB 的快照分割區，其上儲存的所有內容都將被清除。是否繼續？</translation>
        </message>
        <message>
            <source>The disk becomes one record partition of %1 MB. Everything stored on it is erased. Continue?</source>
            <translation>磁碟將成為一個 %1 MB 的錄影分割區，其上儲存的所有內容都將被清除。是否繼續？</translation>
        </message>
    </context>
    <context>
        <name>CDiskPartitionWidget</name>
        <message>
            <source>Record Partition</source>
            <translation>錄影分割區</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Partition</source>
            <translation>分割</translation>
        </message>
        <message>
            <source>Snapshot Partition</source>
            <translation>快照分割區</translation>
        </message>
        <message>
            <source>MB</source>
            <translation>MB</translation>
        </message>
        <message>
            <source>The record partition must be at least %1 MB.</source>
            <translation>錄影分割區不能小於 %1 MB。</translation>
        </message>
        <message>
            <source>The snapshot partition must be 0 MB (none) or at least %1 MB.</source>
            <translation>快照分割區必須為 0 MB（不設）或不小於 %1 MB。</translation>
        </message>
    </context>
    <context>
        <name>CDisplayWidget</name>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Close All Video</source>
            <translation>關閉所有影像</translation>
        </message>
        <message>
            <source>Digital Zoom</source>
            <translation>數位放大</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音訊</translation>
        </message>
        <message>
            <source>No sound device (%1): the sound of this window cannot be heard</source>
            <translation>沒有音訊裝置（%1）：無法聽到此視窗的聲音</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>沒有權限。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>No disk has been set up yet. Set one up now?</source>
            <translation>尚未設定硬碟，是否前往設定？</translation>
        </message>
        <message>
            <source>Press Esc to exit full screen</source>
            <translation>按 ESC 鍵結束全螢幕</translation>
        </message>
        <message>
            <source>Window %1 records by its record plan.
Stopping the recording switches the plan of window %2 off: it records by plan again only when "Enable Record" is ticked for window %2 in Record Settings.
Stop the recording?</source>
            <translation>視窗 %1 正依錄影排程錄影。
停止錄影會關閉視窗 %2 的錄影排程：須在「錄影設定」中為視窗 %2 勾選「啟用錄影」，才會再依排程錄影。
要停止錄影嗎？</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>停止錄影</translation>
        </message>
    </context>
    <context>
        <name>CDownloadByTimeDialog</name>
        <message>
            <source>Download</source>
            <translation>下載</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The begin time should be earlier than the end time!</source>
            <translation>開始時間必須早於結束時間！</translation>
        </message>
        <message>
            <source>Download by Time</source>
            <translation>依時間下載</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>開始時間：</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>結束時間：</translation>
        </message>
    </context>
    <context>
        <name>CDownloadByTimeFinishedDialog</name>
        <message>
            <source>Continue download</source>
            <translation>繼續下載</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Download Finished</source>
            <translation>下載完成</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>開啟檔案位置</translation>
        </message>
    </context>
    <context>
        <name>CEMapView</name>
        <message>
            <source>Add Map</source>
            <translation>新增地圖</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>表單</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Remove the map "%1" and everything placed on it?</source>
            <translation>移除地圖「%1」及其上放置的所有內容？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Devices can be dragged only in edit mode.</source>
            <translation>非編輯模式下不能拖放裝置</translation>
        </message>
        <message>
            <source>Enter Edit Mode</source>
            <translation>進入編輯模式</translation>
        </message>
        <message>
            <source>Leave Edit Mode</source>
            <translation>結束編輯模式</translation>
        </message>
        <message>
            <source>This channel is already on a map.</source>
            <translation>此通道已在地圖上。</translation>
        </message>
    </context>
    <context>
        <name>CEMapWidget</name>
        <message>
            <source>Maps</source>
            <translation>地圖</translation>
        </message>
        <message>
            <source>All Channels</source>
            <translation>所有通道</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Add Map</source>
            <translation>新增地圖</translation>
        </message>
        <message>
            <source>E-Map</source>
            <translation>電子地圖</translation>
        </message>
        <message>
            <source>Invalid file name, or the file already exists.</source>
            <translation>檔案名稱無效，或檔案已存在。</translation>
        </message>
    </context>
    <context>
        <name>CEditMapSources</name>
        <message>
            <source>Picture</source>
            <translation>圖片</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>瀏覽</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Add Map</source>
            <translation>新增地圖</translation>
        </message>
        <message>
            <source>Choose a picture file.</source>
            <translation>請選擇圖片檔案。</translation>
        </message>
        <message>
            <source>Enter a picture name.</source>
            <translation>請輸入圖片名稱。</translation>
        </message>
    </context>
    <context>
        <name>CEncodeConfig</name>
        <message>
            <source>Media</source>
            <translation>媒體</translation>
        </message>
    </context>
    <context>
        <name>CEncodeMediaConfig</name>
        <message>
            <source>Worst</source>
            <translation>最差</translation>
        </message>
        <message>
            <source>Worse</source>
            <translation>較差</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>佳</translation>
        </message>
        <message>
            <source>Better</source>
            <translation>較佳</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>最佳</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主串流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>輔串流</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>壓縮</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解析度</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>畫質</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>影格率</translation>
        </message>
        <message>
            <source>Stream Control</source>
            <translation>位元率控制</translation>
        </message>
        <message>
            <source>I Frame Interval</source>
            <translation>I 影格間隔</translation>
        </message>
        <message>
            <source>Video/Audio</source>
            <translation>影像/音訊</translation>
        </message>
        <message>
            <source>CBR</source>
            <translation>固定位元率</translation>
        </message>
        <message>
            <source>VBR</source>
            <translation>可變位元率</translation>
        </message>
        <message>
            <source>Static Encode Config</source>
            <translation>靜態編碼設定</translation>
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
            <translation>影像</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音訊</translation>
        </message>
        <message>
            <source>Bit Rate (Kb/s)</source>
            <translation>位元率 (Kb/s)</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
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
            <translation>解析度</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>畫質</translation>
        </message>
        <message>
            <source>Snap Interval</source>
            <translation>快照間隔</translation>
        </message>
        <message>
            <source>S</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Worst</source>
            <translation>最差</translation>
        </message>
        <message>
            <source>Worse</source>
            <translation>較差</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>佳</translation>
        </message>
        <message>
            <source>Better</source>
            <translation>較佳</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>最佳</translation>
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
            <translation>中</translation>
        </message>
    </context>
    <context>
        <name>CEventLinkageWidget</name>
        <message>
            <source>Period</source>
            <translation>時段</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Interval</source>
            <translation>間隔</translation>
        </message>
        <message>
            <source>Seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>延遲</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>快照</translation>
        </message>
        <message>
            <source>Tour</source>
            <translation>輪巡</translation>
        </message>
        <message>
            <source>PTZ Activation</source>
            <translation>PTZ 連動</translation>
        </message>
        <message>
            <source>Write Log</source>
            <translation>寫入日誌</translation>
        </message>
        <message>
            <source>Show Message</source>
            <translation>顯示訊息</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>傳送電子郵件</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>蜂鳴器</translation>
        </message>
        <message>
            <source>FTP</source>
            <translation>FTP</translation>
        </message>
        <message>
            <source>Phone Report</source>
            <translation>手機通報</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>關</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>開</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道 %1</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>預設點</translation>
        </message>
        <message>
            <source>Cruise</source>
            <translation>巡航</translation>
        </message>
        <message>
            <source>Pattern</source>
            <translation>花樣掃描</translation>
        </message>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Channel %1-%2</source>
            <translation>通道 %1-%2</translation>
        </message>
        <message>
            <source>Channel %1-%2-%3</source>
            <translation>通道 %1-%2-%3</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>警報輸出</translation>
        </message>
        <message>
            <source>Mobile Message</source>
            <translation>手機簡訊</translation>
        </message>
        <message>
            <source>Multimedia</source>
            <translation>多媒體簡訊</translation>
        </message>
        <message>
            <source>Alarm Output %1 (on)</source>
            <translation>警報輸出 %1（啟用）</translation>
        </message>
        <message>
            <source>Alarm Output %1</source>
            <translation>警報輸出 %1</translation>
        </message>
        <message>
            <source>Channel %1 (on)</source>
            <translation>通道 %1（啟用）</translation>
        </message>
        <message>
            <source>The alarm output delay must be from %1 to %2 seconds.</source>
            <translation>警報輸出延遲必須為 %1 到 %2 秒。</translation>
        </message>
        <message>
            <source>The record delay must be from %1 to %2 seconds.</source>
            <translation>錄影延遲必須為 %1 到 %2 秒。</translation>
        </message>
    </context>
    <context>
        <name>CExceptionHandling</name>
        <message>
            <source>Event</source>
            <translation>事件</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Lower Limit</source>
            <translation>下限</translation>
        </message>
        <message>
            <source>Screen Tip</source>
            <translation>螢幕提示</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>蜂鳴器</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>傳送電子郵件</translation>
        </message>
        <message>
            <source>Phone Report</source>
            <translation>手機通報</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Storage Failure</source>
            <translation>儲存裝置故障</translation>
        </message>
        <message>
            <source>IP Conflict</source>
            <translation>IP 衝突</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道 %1</translation>
        </message>
        <message>
            <source>Write Log</source>
            <translation>寫入日誌</translation>
        </message>
        <message>
            <source>Channel %1 (on)</source>
            <translation>通道 %1（啟用）</translation>
        </message>
        <message>
            <source>No Storage Device</source>
            <translation>儲存裝置不存在</translation>
        </message>
        <message>
            <source>Low Storage Space</source>
            <translation>儲存空間不足</translation>
        </message>
        <message>
            <source>Network Disconnected</source>
            <translation>網路中斷</translation>
        </message>
        <message>
            <source>Exception Handling</source>
            <translation>異常處理</translation>
        </message>
    </context>
    <context>
        <name>CFileChooser</name>
        <message>
            <source>1 byte</source>
            <translation>1 位元組</translation>
        </message>
        <message numerus="yes">
            <source>%n bytes</source>
            <translation>
                <numerusform>%n 位元組</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CFuncWidgetManager</name>
        <message>
            <source>Hide alarm tip</source>
            <translation>隱藏警報提示</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>結束程式</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>沒有權限。</translation>
        </message>
        <message>
            <source>Could not load the picture.</source>
            <translation>無法載入圖片。</translation>
        </message>
    </context>
    <context>
        <name>CGlobalLogic</name>
        <message>
            <source>Success</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Function is not supported</source>
            <translation>不支援此功能</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <translation>密碼錯誤</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>逾時</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>離線</translation>
        </message>
        <message>
            <source>Device is not connected</source>
            <translation>裝置未連線</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>格式無效</translation>
        </message>
        <message>
            <source>Invalid hardware</source>
            <translation>硬體不符</translation>
        </message>
        <message>
            <source>Invalid vendor</source>
            <translation>廠商不符</translation>
        </message>
        <message>
            <source>Invalid version</source>
            <translation>版本無效</translation>
        </message>
        <message>
            <source>Capture Failed!</source>
            <translation>快照失敗！</translation>
        </message>
        <message>
            <source>No record disk is set or ready: nothing is recorded.</source>
            <translation>未設定錄影磁碟或磁碟無法使用：無法錄影。</translation>
        </message>
        <message>
            <source>The recording could not be written to the record disk.</source>
            <translation>錄影無法寫入錄影磁碟。</translation>
        </message>
        <message>
            <source>The record disks have no free space beyond the reserve: nothing is recorded.</source>
            <translation>錄影磁碟除保留空間外已無可用空間：無法錄影。</translation>
        </message>
        <message>
            <source>Auto capture failed!</source>
            <translation>自動快照失敗！</translation>
        </message>
        <message>
            <source>Auto capture failed! %1</source>
            <translation>自動快照失敗！%1</translation>
        </message>
        <message>
            <source>Capture Failed! %1</source>
            <translation>快照失敗！%1</translation>
        </message>
        <message>
            <source>%1 channel %2</source>
            <translation>%1 通道 %2</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; the recording goes on when the device is back.</source>
            <translation>%1：與裝置的連線已中斷；裝置恢復後繼續錄影。</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; the recording stopped.</source>
            <translation>%1：與裝置的連線已中斷；錄影已停止。</translation>
        </message>
        <message>
            <source>%1: the recording ended with its window, which closed or shows another channel.</source>
            <translation>%1：錄影已隨視窗結束，該視窗已關閉或改為顯示其他通道。</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>沒有權限。</translation>
        </message>
        <message>
            <source>Saved. Takes effect after the device restarts.</source>
            <translation>已儲存。裝置重新啟動後生效。</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>已被封鎖</translation>
        </message>
        <message>
            <source>The device already exists.</source>
            <translation>裝置已存在。</translation>
        </message>
        <message>
            <source>A device with this name already exists.</source>
            <translation>已有同名裝置。</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>使用者不存在。</translation>
        </message>
        <message>
            <source>The group does not exist.</source>
            <translation>群組不存在。</translation>
        </message>
        <message>
            <source>Could not connect to the server.</source>
            <translation>無法連線至伺服器。</translation>
        </message>
        <message>
            <source>The device does not exist.</source>
            <translation>裝置不存在。</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>未知錯誤</translation>
        </message>
        <message>
            <source>Not enough memory</source>
            <translation>記憶體不足</translation>
        </message>
        <message>
            <source>Part of the update failed</source>
            <translation>部分更新失敗</translation>
        </message>
        <message>
            <source>Incompatible firmware</source>
            <translation>韌體不相容</translation>
        </message>
        <message>
            <source>Invalid Wi-Fi driver</source>
            <translation>Wi-Fi 驅動程式無效</translation>
        </message>
        <message>
            <source>Restart failed: %1</source>
            <translation>重新啟動失敗：%1</translation>
        </message>
        <message>
            <source>The user is locked</source>
            <translation>使用者已鎖定</translation>
        </message>
        <message>
            <source>Invalid parameter</source>
            <translation>參數無效</translation>
        </message>
        <message>
            <source>Could not open the file</source>
            <translation>無法開啟檔案</translation>
        </message>
        <message>
            <source>This device does not support it.</source>
            <translation>此裝置不支援此操作。</translation>
        </message>
        <message>
            <source>%1 did not answer at %2; the program changed the device's address to %3.</source>
            <translation>%1 在 %2 沒有回應；程式已將該裝置的位址改為 %3。</translation>
        </message>
        <message>
            <source>%1 has moved from %2 to %3; the program now reaches it there.</source>
            <translation>%1 已從 %2 移至 %3；程式現在透過新位址連線到它。</translation>
        </message>
        <message>
            <source>The clock of %1 was set to this computer's time.</source>
            <translation>%1 的時鐘已設為本機時間。</translation>
        </message>
        <message>
            <source>The clock of %1 could not be set.</source>
            <translation>無法設定 %1 的時鐘。</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; its live video plays again when the device is back.</source>
            <translation>%1：與裝置的連線已中斷；裝置恢復後即時影像繼續播放。</translation>
        </message>
        <message>
            <source>The device is restarting.</source>
            <translation>裝置正在重新啟動。</translation>
        </message>
        <message>
            <source>%1: the recordings ended with their windows, which closed or show other channels.</source>
            <translation>%1：錄影已隨視窗結束，這些視窗已關閉或改為顯示其他通道。</translation>
        </message>
        <message>
            <source>%1: the device refused the user name or password; its live video plays again once it is logged in with OK in Edit Device.</source>
            <translation>%1：裝置拒絕了使用者名稱或密碼；在「編輯裝置」中按「確定」重新登入後，即時影像繼續播放。</translation>
        </message>
        <message>
            <source>%1 does not answer at %2, the address it was given; the search on the local network finds it at %3. The address stays as given.</source>
            <translation>%1 在所設定的位址 %2 沒有回應；區域網路搜尋在 %3 找到了它。位址維持所設定的值。</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; their live video plays again when the devices are back.</source>
            <translation>%1：與裝置的連線已中斷；裝置恢復後即時影像繼續播放。</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; the recordings go on when the devices are back.</source>
            <translation>%1：與裝置的連線已中斷；裝置恢復後繼續錄影。</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; the recordings stopped.</source>
            <translation>%1：與裝置的連線已中斷；錄影已停止。</translation>
        </message>
        <message>
            <source>%1 is full: it has no free space beyond its reserve, and overwriting cannot make room there: all its recordings take %2 MB, less than the %3 MB needed, as other files take the space. No recording is deleted and nothing is recorded there (since %4). Free space on it, lower the disk reserve space or choose another disk.</source>
            <translation>%1 已滿：除保留空間外已無可用空間，覆寫錄影也無法騰出空間：其全部錄影僅佔 %2 MB，少於所需的 %3 MB，空間被其他檔案佔用。不會刪除任何錄影，該磁碟上也不再錄影（自 %4 起）。請釋放該磁碟的空間、調低硬碟保留空間或選擇其他磁碟。</translation>
        </message>
        <message>
            <source>%1 is full: it has no free space beyond its reserve, so nothing is recorded there (since %2). Free space on it, lower the disk reserve space or choose another disk.</source>
            <translation>%1 已滿：除保留空間外已無可用空間，因此該磁碟上不再錄影（自 %2 起）。請釋放該磁碟的空間、調低硬碟保留空間或選擇其他磁碟。</translation>
        </message>
    </context>
    <context>
        <name>CHomeWidget</name>
        <message>
            <source>General Functions</source>
            <translation>常用功能</translation>
        </message>
        <message>
            <source>Config Manager</source>
            <translation>設定管理</translation>
        </message>
        <message>
            <source>Extensions</source>
            <translation>擴充功能</translation>
        </message>
    </context>
    <context>
        <name>CInputDialog</name>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Scheme name can't be empty</source>
            <translation>方案名稱不可為空</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>輸入</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>A scheme with this name already exists.</source>
            <translation>已有同名方案。</translation>
        </message>
    </context>
    <context>
        <name>CItemProcessbarDelegate</name>
        <message>
            <source>%1 (%2%)</source>
            <comment>a cell's text and its progress</comment>
            <translation>%1（%2%）</translation>
        </message>
    </context>
    <context>
        <name>CLoadingWidget</name>
        <message>
            <source>Upgrade</source>
            <translation>升級</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>下載中</translation>
        </message>
        <message>
            <source>Upgrading</source>
            <translation>升級中</translation>
        </message>
        <message>
            <source>Device %1: upgrade complete</source>
            <translation>裝置 %1：升級完成</translation>
        </message>
        <message>
            <source>Device %1: upgrade failed</source>
            <translation>裝置 %1：升級失敗</translation>
        </message>
        <message>
            <source>Sending data</source>
            <translation>傳送資料</translation>
        </message>
    </context>
    <context>
        <name>CLocalSettings</name>
        <message>
            <source>Cloud ID</source>
            <translation>雲端 ID</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoClient</name>
        <message>
            <source>Login</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>Logout</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>Start Preview</source>
            <translation>開始即時預覽</translation>
        </message>
        <message>
            <source>Stop Preview</source>
            <translation>停止即時預覽</translation>
        </message>
        <message>
            <source>Start Record</source>
            <translation>開始錄影</translation>
        </message>
        <message>
            <source>Stop Record</source>
            <translation>停止錄影</translation>
        </message>
        <message>
            <source>Start Playback</source>
            <translation>開始回放</translation>
        </message>
        <message>
            <source>Stop Playback</source>
            <translation>停止回放</translation>
        </message>
        <message>
            <source>Download Record</source>
            <translation>下載錄影</translation>
        </message>
        <message>
            <source>Open Sound</source>
            <translation>開啟聲音</translation>
        </message>
        <message>
            <source>Close Sound</source>
            <translation>關閉聲音</translation>
        </message>
        <message>
            <source>Start Talk</source>
            <translation>開始對講</translation>
        </message>
        <message>
            <source>Stop Talk</source>
            <translation>停止對講</translation>
        </message>
        <message>
            <source>PTZ Control</source>
            <translation>PTZ 控制</translation>
        </message>
        <message>
            <source>Change Video Color</source>
            <translation>變更影像色彩</translation>
        </message>
        <message>
            <source>Save View</source>
            <translation>儲存檢視</translation>
        </message>
        <message>
            <source>Remove View</source>
            <translation>刪除檢視</translation>
        </message>
        <message>
            <source>Call View</source>
            <translation>開啟檢視</translation>
        </message>
        <message>
            <source>Save Tour Node</source>
            <translation>儲存輪巡節點</translation>
        </message>
        <message>
            <source>Remove Tour Node</source>
            <translation>刪除輪巡節點</translation>
        </message>
        <message>
            <source>Call Tour</source>
            <translation>開啟輪巡</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>類型：</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>裝置</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Operation Log</source>
            <translation>操作日誌</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>No logs</source>
            <translation>沒有記錄</translation>
        </message>
        <message>
            <source>Local Playback</source>
            <translation>本機回放</translation>
        </message>
        <message>
            <source>Device Playback</source>
            <translation>裝置回放</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手動</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>一般錄影</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>開始時間：</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>結束時間：</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>開始時間晚於結束時間。</translation>
        </message>
        <message>
            <source>Stream type: main stream</source>
            <translation>串流類型：主串流</translation>
        </message>
        <message>
            <source>Stream type: sub stream</source>
            <translation>串流類型：子串流</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>View name: %1</source>
            <translation>檢視名稱：%1</translation>
        </message>
        <message>
            <source>Failed, folder not writable: %1</source>
            <translation>失敗，資料夾無法寫入：%1</translation>
        </message>
        <message>
            <source>Failed, not supported: %1</source>
            <translation>失敗，裝置不支援：%1</translation>
        </message>
        <message>
            <source>Failed, channel busy: %1</source>
            <translation>失敗，通道正在下載：%1</translation>
        </message>
        <message>
            <source>Failed, download stalled: %1</source>
            <translation>失敗，下載中斷：%1</translation>
        </message>
        <message>
            <source>Failed: %1</source>
            <translation>失敗：%1</translation>
        </message>
        <message>
            <source>Set Device Time</source>
            <translation>設定裝置時間</translation>
        </message>
        <message>
            <source>Set at login</source>
            <translation>登入時設定</translation>
        </message>
        <message>
            <source>Record Disk Full</source>
            <translation>錄影磁碟已滿</translation>
        </message>
        <message>
            <source>Cannot Overwrite</source>
            <translation>無法覆寫</translation>
        </message>
        <message>
            <source>Manual, record disk full</source>
            <translation>手動，錄影磁碟已滿</translation>
        </message>
        <message>
            <source>Regular, record disk full</source>
            <translation>一般錄影，錄影磁碟已滿</translation>
        </message>
        <message>
            <source>Manual, no record disk</source>
            <translation>手動，無錄影磁碟</translation>
        </message>
        <message>
            <source>Regular, no record disk</source>
            <translation>一般錄影，無錄影磁碟</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoDevice</name>
        <message>
            <source>Shut Down</source>
            <translation>關機</translation>
        </message>
        <message>
            <source>Time Changed</source>
            <translation>時間已變更</translation>
        </message>
        <message>
            <source>Modify Time</source>
            <translation>修改時間</translation>
        </message>
        <message>
            <source>Recover Time</source>
            <translation>時間還原</translation>
        </message>
        <message>
            <source>NTP</source>
            <translation>NTP</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>清除日誌</translation>
        </message>
        <message>
            <source>Reboot</source>
            <translation>重新啟動</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>升級</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>設定時間</translation>
        </message>
        <message>
            <source>Save System State</source>
            <translation>儲存系統狀態</translation>
        </message>
        <message>
            <source>Disk Changed</source>
            <translation>硬碟變更</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>硬碟錯誤</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>Logout</source>
            <translation>登出</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>新增使用者</translation>
        </message>
        <message>
            <source>Modify User</source>
            <translation>修改使用者</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>刪除使用者</translation>
        </message>
        <message>
            <source>Modify Password</source>
            <translation>修改密碼</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>新增群組</translation>
        </message>
        <message>
            <source>Delete Group</source>
            <translation>刪除群組</translation>
        </message>
        <message>
            <source>Modify Group</source>
            <translation>修改群組</translation>
        </message>
        <message>
            <source>File Access Error</source>
            <translation>檔案存取錯誤</translation>
        </message>
        <message>
            <source>File Search</source>
            <translation>檔案搜尋</translation>
        </message>
        <message>
            <source>File Access</source>
            <translation>檔案存取</translation>
        </message>
        <message>
            <source>Manual Record</source>
            <translation>手動錄影</translation>
        </message>
        <message>
            <source>Close Record</source>
            <translation>停止錄影</translation>
        </message>
        <message>
            <source>Event Start</source>
            <translation>事件開始</translation>
        </message>
        <message>
            <source>Event Stop</source>
            <translation>事件結束</translation>
        </message>
        <message>
            <source>Event Latch</source>
            <translation>事件鎖定</translation>
        </message>
        <message>
            <source>Local Alarm</source>
            <translation>本機警報</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Loss Detect</source>
            <translation>視訊遺失偵測</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Video Split</source>
            <translation>影像分割</translation>
        </message>
        <message>
            <source>Storage Failure</source>
            <translation>儲存裝置故障</translation>
        </message>
        <message>
            <source>IP Conflict</source>
            <translation>IP 衝突</translation>
        </message>
        <message>
            <source>GUI</source>
            <translation>介面</translation>
        </message>
        <message>
            <source>Video Widget</source>
            <translation>影像視窗</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>影像色彩</translation>
        </message>
        <message>
            <source>OSD Info</source>
            <translation>OSD 資訊</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>開始時間：</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>結束時間：</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>類型：</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>裝置名稱：</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Check Time</source>
            <translation>校時</translation>
        </message>
        <message>
            <source>Server Error</source>
            <translation>伺服器錯誤</translation>
        </message>
        <message>
            <source>Save Config</source>
            <translation>儲存設定</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>There is no device!</source>
            <translation>沒有裝置！</translation>
        </message>
        <message>
            <source>No logs</source>
            <translation>沒有記錄</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>地區</translation>
        </message>
        <message>
            <source>RS485</source>
            <translation>RS485</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>快照</translation>
        </message>
        <message>
            <source>Abnormal</source>
            <translation>異常</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>備份</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下載</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系統管理</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>設定操作</translation>
        </message>
        <message>
            <source>Storage</source>
            <translation>儲存管理</translation>
        </message>
        <message>
            <source>Alarm Events</source>
            <translation>警報事件</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>錄影操作</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>使用者管理</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>檔案存取</translation>
        </message>
        <message>
            <source>NAT Server</source>
            <translation>NAT 伺服器</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>硬碟已滿</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Network Down</source>
            <translation>網路中斷</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>網路</translation>
        </message>
        <message>
            <source>DNS</source>
            <translation>DNS</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>回放</translation>
        </message>
        <message>
            <source>DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>警報輸出</translation>
        </message>
        <message>
            <source>Static Encoding Parameters</source>
            <translation>編碼靜態參數</translation>
        </message>
        <message>
            <source>Static Encoding Parameters (v2)</source>
            <translation>編碼靜態參數 V2</translation>
        </message>
        <message>
            <source>Encoding</source>
            <translation>編碼</translation>
        </message>
        <message>
            <source>DDNS</source>
            <translation>DDNS</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>電子郵件</translation>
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
            <translation>參數</translation>
        </message>
        <message>
            <source>Remote Devices</source>
            <translation>遠端裝置</translation>
        </message>
        <message>
            <source>Video Analysis</source>
            <translation>智慧分析</translation>
        </message>
        <message>
            <source>3G Network</source>
            <translation>3G 網路</translation>
        </message>
        <message>
            <source>Alarm Server</source>
            <translation>警報伺服器</translation>
        </message>
        <message>
            <source>Decoding Parameters</source>
            <translation>解碼參數</translation>
        </message>
        <message>
            <source>Data Exchange</source>
            <translation>通訊</translation>
        </message>
        <message>
            <source>Network Alarm</source>
            <translation>網路警報</translation>
        </message>
        <message>
            <source>PTZ Alarm Protocol</source>
            <translation>PTZ 警報協定</translation>
        </message>
        <message>
            <source>Accounts Restored Manually</source>
            <translation>手動還原帳號</translation>
        </message>
        <message>
            <source>User Mapping</source>
            <translation>使用者對應</translation>
        </message>
        <message>
            <source>Setup Wizard</source>
            <translation>開機精靈</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>時區</translation>
        </message>
        <message>
            <source>Video Output</source>
            <translation>視訊輸出</translation>
        </message>
        <message>
            <source>Plate Recognition</source>
            <translation>車牌辨識</translation>
        </message>
        <message>
            <source>Extra Parameters</source>
            <translation>擴充參數</translation>
        </message>
        <message>
            <source>FTP Auto Upload</source>
            <translation>FTP 自動上傳</translation>
        </message>
        <message>
            <source>Serial Data Channel</source>
            <translation>透明序列埠資料</translation>
        </message>
        <message>
            <source>Time Restored</source>
            <translation>時間還原</translation>
        </message>
        <message>
            <source>Update Failed</source>
            <translation>更新失敗</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>Storage Device Error</source>
            <translation>儲存裝置錯誤</translation>
        </message>
        <message>
            <source>The user is locked!</source>
            <translation>使用者已鎖定！</translation>
        </message>
        <message>
            <source>The IP address is blocked!</source>
            <translation>IP 位址在黑名單中！</translation>
        </message>
        <message>
            <source>The user is logged in already!</source>
            <translation>使用者已登入！</translation>
        </message>
        <message>
            <source>Reading a File Failed</source>
            <translation>讀取檔案失敗</translation>
        </message>
        <message>
            <source>Writing a File Failed</source>
            <translation>寫入檔案失敗</translation>
        </message>
        <message>
            <source>Deleting a File Failed</source>
            <translation>刪除檔案失敗</translation>
        </message>
        <message>
            <source>Search of All Records</source>
            <translation>搜尋全部錄影</translation>
        </message>
        <message>
            <source>Search of Alarm Records</source>
            <translation>搜尋警報錄影</translation>
        </message>
        <message>
            <source>Search of Manual Records</source>
            <translation>搜尋手動錄影</translation>
        </message>
        <message>
            <source>Search of Detection Records</source>
            <translation>搜尋偵測錄影</translation>
        </message>
        <message>
            <source>Reboot to Update the Host Address</source>
            <translation>更新主機 IP 後重新啟動</translation>
        </message>
        <message>
            <source>Host Address Updated</source>
            <translation>更新主機 IP</translation>
        </message>
        <message>
            <source>Registration State Changed</source>
            <translation>註冊狀態切換</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>讀寫</translation>
        </message>
        <message>
            <source>Read Only</source>
            <translation>唯讀</translation>
        </message>
        <message>
            <source>Redundant</source>
            <translation>備援</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主串流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>輔串流</translation>
        </message>
        <message>
            <source>[%1] %2</source>
            <translation>[%1]%2</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <comment>a configuration and its stream</comment>
            <translation>%1（%2）</translation>
        </message>
        <message>
            <source>[%1] %2, channel %3</source>
            <translation>[%1]%2 通道 %3</translation>
        </message>
        <message>
            <source>[%1] %2 %3</source>
            <translation>[%1]%2%3</translation>
        </message>
        <message>
            <source>[Record] %1</source>
            <translation>[錄影]%1</translation>
        </message>
        <message>
            <source>Disk Setup</source>
            <translation>設定硬碟</translation>
        </message>
        <message>
            <source>Clear Disk</source>
            <translation>清除硬碟</translation>
        </message>
        <message>
            <source>Scheduled Recording</source>
            <translation>定時錄影</translation>
        </message>
        <message>
            <source>Manual Alarm</source>
            <translation>手動警報</translation>
        </message>
        <message>
            <source>Low Storage Space</source>
            <translation>儲存空間不足</translation>
        </message>
        <message>
            <source>No Storage Device</source>
            <translation>儲存裝置不存在</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>開始時間晚於結束時間。</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoWidget</name>
        <message>
            <source>Client</source>
            <translation>用戶端</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>裝置</translation>
        </message>
    </context>
    <context>
        <name>CLoginDlg</name>
        <message>
            <source>Local</source>
            <translation>本機</translation>
        </message>
        <message>
            <source>Cloud</source>
            <translation>雲端</translation>
        </message>
        <message>
            <source>Platform</source>
            <translation>平台</translation>
        </message>
        <message>
            <source>ARSP</source>
            <translation>ARSP</translation>
        </message>
        <message>
            <source>Register</source>
            <translation>註冊</translation>
        </message>
        <message>
            <source>Account Type:</source>
            <translation>帳號類型：</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密碼：</translation>
        </message>
        <message>
            <source>Remember Password</source>
            <translation>記住密碼</translation>
        </message>
        <message>
            <source>Don't have an account?</source>
            <translation>還沒有帳號？</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登入</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>離開</translation>
        </message>
        <message>
            <source>LICENSE</source>
            <translation>授權條款</translation>
        </message>
        <message>
            <source>User Name:</source>
            <translation>使用者名稱：</translation>
        </message>
        <message>
            <source>Login failed: enter a user name.</source>
            <translation>登入失敗：請輸入使用者名稱。</translation>
        </message>
    </context>
    <context>
        <name>CMainTab</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>CMainTabBar</name>
        <message>
            <source>About</source>
            <translation>關於</translation>
        </message>
        <message>
            <source>Do you want to restart this application immediately?</source>
            <translation>是否立即重新啟動程式？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>A new version is available. Click to download.</source>
            <translation>已發布新版本。按一下即可下載。</translation>
        </message>
        <message>
            <source>Drag out into a window of its own</source>
            <translation>拖出視窗</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>淺色</translation>
        </message>
        <message>
            <source>Change Skin</source>
            <translation>更換面板</translation>
        </message>
    </context>
    <context>
        <name>CMapImageItem</name>
        <message>
            <source>Map: %1</source>
            <translation>地圖：%1</translation>
        </message>
    </context>
    <context>
        <name>CMapScene</name>
        <message>
            <source>Could not load the picture from %1.</source>
            <translation>無法從 %1 載入圖片。</translation>
        </message>
    </context>
    <context>
        <name>CModelManager</name>
        <message>
            <source>Connected</source>
            <translation>已連線</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名稱</translation>
        </message>
        <message>
            <source>IP/Port</source>
            <translation>IP/連接埠</translation>
        </message>
        <message>
            <source>Vendor</source>
            <translation>廠商</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>狀態</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Processing Status</source>
            <translation>處理狀態</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>警報類型</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>裝置</translation>
        </message>
        <message>
            <source>Plan Name</source>
            <translation>方案名稱</translation>
        </message>
        <message>
            <source>Plan Description</source>
            <translation>方案描述</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>裝置名稱</translation>
        </message>
        <message>
            <source>Device Status</source>
            <translation>裝置狀態</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>裝置類型</translation>
        </message>
        <message>
            <source>Upgrade Progress</source>
            <translation>升級進度</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>結果</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Default Group</source>
            <translation>預設群組</translation>
        </message>
        <message>
            <source>Not Available</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Not Connected</source>
            <translation>未連線</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>離線</translation>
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
            <translation>視訊遺失</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Video Blind</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>硬碟錯誤</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>已處理</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道 %1</translation>
        </message>
        <message>
            <source>External Alarm</source>
            <translation>外部警報</translation>
        </message>
        <message>
            <source>Video Analysis</source>
            <translation>影像分析</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>硬碟已滿</translation>
        </message>
        <message>
            <source>%1: unknown state</source>
            <translation>%1 狀態未知</translation>
        </message>
        <message>
            <source>%1: started</source>
            <translation>%1 發生</translation>
        </message>
        <message>
            <source>%1: ended</source>
            <translation>%1 結束</translation>
        </message>
        <message>
            <source>Unprocessed</source>
            <translation>未處理</translation>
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
            <translation>連接埠</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>閘道</translation>
        </message>
        <message>
            <source>admin</source>
            <translation>admin</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子網路遮罩</translation>
        </message>
        <message>
            <source>The device now has the address %1:%2.</source>
            <translation>裝置的位址現在是 %1:%2。</translation>
        </message>
        <message>
            <source>The port must be from 1 to 65535.</source>
            <translation>連接埠必須為 1 到 65535。</translation>
        </message>
    </context>
    <context>
        <name>CMonitorToolBar</name>
        <message>
            <source>More</source>
            <translation>更多</translation>
        </message>
    </context>
    <context>
        <name>CMonitorWidget</name>
        <message>
            <source>Video Proportion</source>
            <translation>影像比例</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>原始</translation>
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
            <translation>錄影</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>快照</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音訊</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>影像色彩</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Ceiling %1</source>
            <translation>吸頂 %1</translation>
        </message>
        <message>
            <source>Wall %1</source>
            <translation>壁掛 %1</translation>
        </message>
        <message>
            <source>Fisheye Mode</source>
            <translation>魚眼模式</translation>
        </message>
    </context>
    <context>
        <name>CMyCloudWidget</name>
        <message>
            <source>Server Address</source>
            <translation>伺服器位址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>My Cloud</source>
            <translation>我的雲端</translation>
        </message>
    </context>
    <context>
        <name>CNet3GConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>自動</translation>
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
            <translation>類型</translation>
        </message>
        <message>
            <source>AP</source>
            <translation>AP</translation>
        </message>
        <message>
            <source>Dial Num</source>
            <translation>撥號號碼</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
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
            <translation>啟用</translation>
        </message>
        <message>
            <source>DDNS Type</source>
            <translation>DDNS 類型</translation>
        </message>
        <message>
            <source>Domain</source>
            <translation>網域</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>伺服器位址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
        <message>
            <source>Update Interval</source>
            <translation>更新間隔</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
    </context>
    <context>
        <name>CNetAlarmCenterConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Alarm Report</source>
            <translation>警報通報</translation>
        </message>
        <message>
            <source>Log Report</source>
            <translation>日誌通報</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>伺服器位址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
    </context>
    <context>
        <name>CNetDASConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>伺服器位址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
    </context>
    <context>
        <name>CNetDDNSConfig</name>
        <message>
            <source>DDNS Type</source>
            <translation>DDNS 類型</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Domain</source>
            <translation>網域</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
    </context>
    <context>
        <name>CNetDHCPConfig</name>
        <message>
            <source>DHCP Settings</source>
            <translation>DHCP 設定</translation>
        </message>
    </context>
    <context>
        <name>CNetDomainServerSetConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Server Name</source>
            <translation>伺服器名稱</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Heartbeat Interval</source>
            <translation>心跳</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
    </context>
    <context>
        <name>CNetEmailConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>測試</translation>
        </message>
        <message>
            <source>SMTP Server</source>
            <translation>SMTP 伺服器</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>寄件人</translation>
        </message>
        <message>
            <source>Recipient</source>
            <translation>收件人</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>主旨</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>檢查中…</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>This server requires a secure connection</source>
            <translation>此伺服器需要安全連線</translation>
        </message>
        <message>
            <source>Test passed.</source>
            <translation>測試通過。</translation>
        </message>
        <message>
            <source>Could not connect to the server.</source>
            <translation>無法連線至伺服器。</translation>
        </message>
        <message>
            <source>Check failed.</source>
            <translation>檢查失敗。</translation>
        </message>
    </context>
    <context>
        <name>CNetFTPConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>伺服器位址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
        <message>
            <source>Anonymous</source>
            <translation>匿名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>MB</source>
            <translation>MB</translation>
        </message>
        <message>
            <source>Remote Path</source>
            <translation>遠端路徑</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Max File Size</source>
            <translation>檔案大小上限</translation>
        </message>
    </context>
    <context>
        <name>CNetIPFiliter</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Restrict Type</source>
            <translation>限制類型</translation>
        </message>
        <message>
            <source>Black list</source>
            <translation>黑名單</translation>
        </message>
        <message>
            <source>White list</source>
            <translation>白名單</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>The list is full!</source>
            <translation>清單已滿！</translation>
        </message>
        <message>
            <source>Please select one item!</source>
            <translation>請選擇一項！</translation>
        </message>
        <message>
            <source>Enter an IP address</source>
            <translation>請輸入 IP 位址</translation>
        </message>
        <message>
            <source>That is the device's own IP address!</source>
            <translation>此 IP 為本機 IP！</translation>
        </message>
        <message>
            <source>The IP address is in the block list!</source>
            <translation>此 IP 已在黑名單中！</translation>
        </message>
        <message>
            <source>The IP address is in the trusted list!</source>
            <translation>此 IP 已在白名單中！</translation>
        </message>
    </context>
    <context>
        <name>CNetKeyBoardConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>通訊協定</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>位址</translation>
        </message>
        <message>
            <source>Transfer Protocol</source>
            <translation>傳輸協定</translation>
        </message>
    </context>
    <context>
        <name>CNetLocalSDKPlatformConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>ISP_AUTO</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>ISP_TELCOM</source>
            <translation>中國電信</translation>
        </message>
        <message>
            <source>ISP_UNIONCOM</source>
            <translation>中國聯通</translation>
        </message>
        <message>
            <source>ISP_CNC</source>
            <translation>中國網通</translation>
        </message>
        <message>
            <source>ISP_MOBILE</source>
            <translation>中國移動</translation>
        </message>
        <message>
            <source>ISP_USER</source>
            <translation>自訂</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Media Mode</source>
            <translation>媒體模式</translation>
        </message>
        <message>
            <source>Playback Mode</source>
            <translation>回放模式</translation>
        </message>
        <message>
            <source>ISP</source>
            <translation>網路業者</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>裝置名稱</translation>
        </message>
        <message>
            <source>Domain ID</source>
            <translation>網域 ID</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Network Service</source>
            <translation>網路服務</translation>
        </message>
    </context>
    <context>
        <name>CNetMobileConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
    </context>
    <context>
        <name>CNetMultiCast</name>
        <message>
            <source>Multicast</source>
            <translation>群播設定</translation>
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
            <translation>啟用</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>位址</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>時區</translation>
        </message>
        <message>
            <source>Update Interval</source>
            <translation>更新間隔</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分鐘</translation>
        </message>
    </context>
    <context>
        <name>CNetPMSConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>伺服器位址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
        <message>
            <source>MaxSub</source>
            <translation>最大訂閱數</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Box ID</source>
            <translation>盒子 ID</translation>
        </message>
    </context>
    <context>
        <name>CNetPPOEConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
    </context>
    <context>
        <name>CNetPhoneConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Phone Number 1</source>
            <translation>電話號碼 1</translation>
        </message>
        <message>
            <source>Phone Number 2</source>
            <translation>電話號碼 2</translation>
        </message>
        <message>
            <source>Phone Number 3</source>
            <translation>電話號碼 3</translation>
        </message>
        <message>
            <source>Send Times</source>
            <translation>傳送次數</translation>
        </message>
    </context>
    <context>
        <name>CNetPhoneMultiMediaMsgConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Phone Number 1</source>
            <translation>電話號碼 1</translation>
        </message>
        <message>
            <source>Phone Number 2</source>
            <translation>電話號碼 2</translation>
        </message>
        <message>
            <source>Phone Number 3</source>
            <translation>電話號碼 3</translation>
        </message>
        <message>
            <source>Gateway Domain</source>
            <translation>閘道網域</translation>
        </message>
        <message>
            <source>Gateway Port</source>
            <translation>閘道連接埠</translation>
        </message>
        <message>
            <source>MMSC Domain</source>
            <translation>多媒體簡訊中心網域</translation>
        </message>
        <message>
            <source>MMSC Port</source>
            <translation>多媒體簡訊中心連接埠</translation>
        </message>
    </context>
    <context>
        <name>CNetRTSPConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
    </context>
    <context>
        <name>CNetSPVMNConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>警報</translation>
        </message>
        <message>
            <source>Server Serial No.</source>
            <translation>伺服器序號</translation>
        </message>
        <message>
            <source>Server DNS</source>
            <translation>伺服器 DNS</translation>
        </message>
        <message>
            <source>Server IP</source>
            <translation>伺服器 IP</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>伺服器連接埠</translation>
        </message>
        <message>
            <source>Device No.</source>
            <translation>裝置編號</translation>
        </message>
        <message>
            <source>Registration Password</source>
            <translation>註冊密碼</translation>
        </message>
        <message>
            <source>Local Server</source>
            <translation>本機服務</translation>
        </message>
        <message>
            <source>Registration Validity</source>
            <translation>註冊有效期</translation>
        </message>
        <message>
            <source>Heartbeat</source>
            <translation>心跳</translation>
        </message>
        <message>
            <source>Channel Serial No.</source>
            <translation>通道序號</translation>
        </message>
        <message>
            <source>Alarm Level</source>
            <translation>警報等級</translation>
        </message>
        <message>
            <source>Alarm Serial No.</source>
            <translation>警報序號</translation>
        </message>
    </context>
    <context>
        <name>CNetTCPIPConfig</name>
        <message>
            <source>Enable DHCP</source>
            <translation>啟用 DHCP</translation>
        </message>
        <message>
            <source>TCP Port</source>
            <translation>TCP 連接埠</translation>
        </message>
        <message>
            <source>Enable High Speed Download</source>
            <translation>啟用高速下載</translation>
        </message>
        <message>
            <source>Wired Interface</source>
            <translation>有線網路卡</translation>
        </message>
        <message>
            <source>Adaptive</source>
            <translation>自動調適</translation>
        </message>
        <message>
            <source>IP address error</source>
            <translation>IP 位址錯誤</translation>
        </message>
        <message>
            <source>Gateway address error</source>
            <translation>閘道位址錯誤</translation>
        </message>
        <message>
            <source>DNS address error</source>
            <translation>DNS 位址錯誤</translation>
        </message>
        <message>
            <source>RTSP Port</source>
            <translation>RTSP 連接埠</translation>
        </message>
        <message>
            <source>Port Conflict</source>
            <translation>連接埠衝突</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>介面</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>閘道</translation>
        </message>
        <message>
            <source>Primary DNS</source>
            <translation>主要 DNS</translation>
        </message>
        <message>
            <source>Secondary DNS</source>
            <translation>次要 DNS</translation>
        </message>
        <message>
            <source>MAC Address</source>
            <translation>MAC 位址</translation>
        </message>
        <message>
            <source>Network Transmission Policy</source>
            <translation>網路傳輸策略</translation>
        </message>
        <message>
            <source>Quality First</source>
            <translation>畫質優先</translation>
        </message>
        <message>
            <source>Fluency First</source>
            <translation>流暢優先</translation>
        </message>
        <message>
            <source>Transmission</source>
            <translation>傳輸策略</translation>
        </message>
        <message>
            <source>%1 and %2 are the same</source>
            <translation>%1與%2相同</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子網路遮罩</translation>
        </message>
        <message>
            <source>ONVIF Port</source>
            <translation>ONVIF 連接埠</translation>
        </message>
        <message>
            <source>HTTP Port</source>
            <translation>HTTP 連接埠</translation>
        </message>
        <message>
            <source>Invalid subnet mask</source>
            <translation>子網路遮罩無效</translation>
        </message>
    </context>
    <context>
        <name>CNetUPNPConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Tcp Port</source>
            <translation>TCP 連接埠</translation>
        </message>
        <message>
            <source>Mobile Port</source>
            <translation>行動連接埠</translation>
        </message>
        <message>
            <source>Make sure UPNP is running on rounter,before using this.</source>
            <translation>使用前請確認路由器已啟用 UPnP。</translation>
        </message>
        <message>
            <source>UPNP Tip</source>
            <translation>UPnP 提示</translation>
        </message>
        <message>
            <source>HTTP Port</source>
            <translation>HTTP 連接埠</translation>
        </message>
    </context>
    <context>
        <name>CNetVPNConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>位址</translation>
        </message>
        <message>
            <source>Server Name</source>
            <translation>伺服器名稱</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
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
            <translation>訊號</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>十六進位</translation>
        </message>
        <message>
            <source>ASCII</source>
            <translation>ASCII</translation>
        </message>
        <message>
            <source>Key Type</source>
            <translation>金鑰類型</translation>
        </message>
        <message>
            <source>PPPoE Password</source>
            <translation>PPPoE 密碼</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>佳</translation>
        </message>
        <message>
            <source>Excellent</source>
            <translation>極佳</translation>
        </message>
        <message>
            <source>Authentication</source>
            <translation>驗證模式</translation>
        </message>
        <message>
            <source>Encryption Type</source>
            <translation>加密類型</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子網路遮罩</translation>
        </message>
        <message>
            <source>Default Gateway</source>
            <translation>預設閘道</translation>
        </message>
        <message>
            <source>Very Weak</source>
            <translation>很弱</translation>
        </message>
        <message>
            <source>Weak</source>
            <translation>弱</translation>
        </message>
        <message>
            <source>Very Good</source>
            <translation>很好</translation>
        </message>
        <message>
            <source>No Signal</source>
            <translation>無訊號</translation>
        </message>
        <message>
            <source>Setting the gateway failed!</source>
            <translation>設定閘道失敗！</translation>
        </message>
    </context>
    <context>
        <name>CNetZarnCloudConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>MTU</source>
            <translation>MTU</translation>
        </message>
        <message>
            <source>Bytes</source>
            <translation>位元組</translation>
        </message>
        <message>
            <source>Cloud Settings</source>
            <translation>雲端設定</translation>
        </message>
    </context>
    <context>
        <name>CNetZezEzaConfig</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
        <message>
            <source>AddressTips</source>
            <translation>位址提示</translation>
        </message>
        <message>
            <source>PortTips</source>
            <translation>連接埠提示</translation>
        </message>
        <message>
            <source>Main Address</source>
            <translation>主要位址</translation>
        </message>
        <message>
            <source>Main Port</source>
            <translation>主要連接埠</translation>
        </message>
        <message>
            <source>Extra Address</source>
            <translation>備用位址</translation>
        </message>
        <message>
            <source>Extra Port</source>
            <translation>備用連接埠</translation>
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
            <translation>雲端</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>電子郵件</translation>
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
            <translation>通道</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>警報輸出</translation>
        </message>
    </context>
    <context>
        <name>CNewPlanLinkageChannel</name>
        <message>
            <source>Linkage Channel</source>
            <translation>連動通道</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>影像</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>預設點</translation>
        </message>
        <message>
            <source>Remaining time(s)</source>
            <translation>剩餘時間（秒）</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
    </context>
    <context>
        <name>CNewPlanSource</name>
        <message>
            <source>Alarm Type</source>
            <translation>警報類型</translation>
        </message>
        <message>
            <source>Null</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Cameca Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Vdieo Loss</source>
            <translation>視訊遺失</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>硬碟已滿</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>硬碟錯誤</translation>
        </message>
        <message>
            <source>External</source>
            <translation>外部警報</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名稱</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>視訊遺失</translation>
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
            <translation>關於</translation>
        </message>
        <message>
            <source>Change Skin</source>
            <translation>更換面板</translation>
        </message>
    </context>
    <context>
        <name>COstrelMainWidget</name>
        <message>
            <source>Monitor</source>
            <translation>即時監看</translation>
        </message>
        <message>
            <source>Device Manager</source>
            <translation>裝置管理</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>回放</translation>
        </message>
        <message>
            <source>Record Settings</source>
            <translation>錄影設定</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>日誌</translation>
        </message>
        <message>
            <source>Alarm Info</source>
            <translation>警報資訊</translation>
        </message>
        <message>
            <source>Device Config</source>
            <translation>裝置設定</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>警報設定</translation>
        </message>
        <message>
            <source>Tour Config</source>
            <translation>輪巡設定</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>使用者管理</translation>
        </message>
        <message>
            <source>System Config</source>
            <translation>系統設定</translation>
        </message>
        <message>
            <source>Map</source>
            <translation>地圖</translation>
        </message>
        <message>
            <source>Decoder</source>
            <translation>解碼器</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>備份</translation>
        </message>
        <message>
            <source>Batch Upgrade</source>
            <translation>批次升級</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>首頁</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <comment>live page and its number</comment>
            <translation>%1 (%2)</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>沒有權限。</translation>
        </message>
    </context>
    <context>
        <name>COtherToolFunctionConfig</name>
        <message>
            <source>Upgrade</source>
            <translation>升級</translation>
        </message>
        <message>
            <source>Local Upgrade:</source>
            <translation>本機升級：</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>瀏覽</translation>
        </message>
        <message>
            <source>Online Upgrade:</source>
            <translation>線上升級：</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>自動維護</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>永不</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>At</source>
            <translation>於</translation>
        </message>
        <message>
            <source>Import and Export</source>
            <translation>匯入與匯出</translation>
        </message>
        <message>
            <source>Export Config File</source>
            <translation>匯出設定檔</translation>
        </message>
        <message>
            <source>Import Config File</source>
            <translation>匯入設定檔</translation>
        </message>
        <message>
            <source>Cfg (*.cfg)</source>
            <translation>設定檔 (*.cfg)</translation>
        </message>
        <message>
            <source>Upgrade File</source>
            <translation>升級檔案</translation>
        </message>
        <message>
            <source>Bin (*.bin)</source>
            <translation>Bin (*.bin)</translation>
        </message>
        <message>
            <source>Export Config Failed!</source>
            <translation>匯出設定失敗！</translation>
        </message>
        <message>
            <source>Import Config Failed!</source>
            <translation>匯入設定失敗！</translation>
        </message>
        <message>
            <source>The upgrade file does not exist!</source>
            <translation>升級檔案不存在！</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>檔名</translation>
        </message>
        <message>
            <source>Never Delete</source>
            <translation>永不刪除</translation>
        </message>
        <message>
            <source>Delete Files Older Than</source>
            <translation>刪除超過</translation>
        </message>
        <message>
            <source>days</source>
            <translation>天的檔案</translation>
        </message>
        <message>
            <source>Online Upgrade</source>
            <translation>線上升級</translation>
        </message>
        <message>
            <source>Auto Upgrade</source>
            <translation>自動升級</translation>
        </message>
        <message>
            <source>Auto Reboot</source>
            <translation>自動重新啟動</translation>
        </message>
        <message>
            <source>Auto Delete</source>
            <translation>自動刪除</translation>
        </message>
        <message>
            <source>Import Config</source>
            <translation>匯入設定</translation>
        </message>
        <message>
            <source>Export Config</source>
            <translation>匯出設定</translation>
        </message>
        <message>
            <source>Import Log</source>
            <translation>匯入日誌</translation>
        </message>
        <message>
            <source>Export Log</source>
            <translation>匯出日誌</translation>
        </message>
        <message>
            <source>Export Config Failed! %1</source>
            <translation>匯出設定失敗！%1</translation>
        </message>
        <message>
            <source>The path of the upgrade file is too long!</source>
            <translation>升級檔案路徑過長！</translation>
        </message>
        <message>
            <source>Please select an upgrade file!</source>
            <translation>請選擇升級檔案！</translation>
        </message>
        <message>
            <source>Every Day</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Settings exported.</source>
            <translation>設定已匯出。</translation>
        </message>
        <message>
            <source>Settings imported.</source>
            <translation>設定已匯入。</translation>
        </message>
        <message>
            <source>Online upgrade failed</source>
            <translation>線上升級失敗</translation>
        </message>
        <message>
            <source>The latest version is installed.</source>
            <translation>已安裝最新版本。</translation>
        </message>
    </context>
    <context>
        <name>COutputModeConfig</name>
        <message>
            <source>Video</source>
            <translation>影像</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名稱</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Channel Display</source>
            <translation>顯示通道</translation>
        </message>
        <message>
            <source>Time Display</source>
            <translation>顯示時間</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>透明度</translation>
        </message>
        <message>
            <source>Record Status</source>
            <translation>錄影狀態</translation>
        </message>
        <message>
            <source>Alarm Status</source>
            <translation>警報狀態</translation>
        </message>
        <message>
            <source>Anti Shake</source>
            <translation>防手震</translation>
        </message>
        <message>
            <source>Region Mask Overlay</source>
            <translation>區域遮蔽疊加</translation>
        </message>
        <message>
            <source>Unsupported character</source>
            <translation>不支援的字元</translation>
        </message>
    </context>
    <context>
        <name>CPTZConfig</name>
        <message>
            <source>Protocol</source>
            <translation>通訊協定</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>位址</translation>
        </message>
        <message>
            <source>Baud Rate</source>
            <translation>鮑率</translation>
        </message>
        <message>
            <source>Data Bits</source>
            <translation>資料位元</translation>
        </message>
        <message>
            <source>Stop Bits</source>
            <translation>停止位元</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>同位檢查</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackRecordList</name>
        <message>
            <source>Device Name</source>
            <translation>裝置名稱</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名稱</translation>
        </message>
        <message>
            <source>Record Type</source>
            <translation>錄影類型</translation>
        </message>
        <message>
            <source>Begin Time</source>
            <translation>開始時間</translation>
        </message>
        <message>
            <source>End Time</source>
            <translation>結束時間</translation>
        </message>
        <message>
            <source>Record Length</source>
            <translation>錄影長度</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手動</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Please select a record file!</source>
            <translation>請選擇錄影檔！</translation>
        </message>
        <message>
            <source>%1 channel %2: no record file</source>
            <translation>%1 通道 %2：沒有錄影檔</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道 %1</translation>
        </message>
        <message>
            <source>Channel %1: no record file</source>
            <translation>通道 %1：沒有錄影檔</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>I/O 警報</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>移動偵測警報</translation>
        </message>
        <message>
            <source>Download failed! %1</source>
            <translation>下載失敗！%1</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>This function is not supported.</source>
            <translation>不支援此功能。</translation>
        </message>
        <message>
            <source>The recording is downloading. Please wait.</source>
            <translation>錄影正在下載，請稍候。</translation>
        </message>
        <message>
            <source>Cancel the download?</source>
            <translation>取消下載？</translation>
        </message>
        <message>
            <source>This channel is already downloading. Please wait.</source>
            <translation>此通道正在下載，請稍候。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackRecordTime</name>
        <message>
            <source>This channel has no recordings.</source>
            <translation>此通道沒有錄影。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackSearchDevice</name>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>The begin time should be earlier than the end time!</source>
            <translation>開始時間必須早於結束時間！</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手動</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>I/O 警報</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>移動偵測警報</translation>
        </message>
        <message>
            <source>In time mode, one day of recordings can be searched at a time.</source>
            <translation>時間模式下每次只能搜尋一天的錄影。</translation>
        </message>
        <message>
            <source>A recording is downloading. Please wait.</source>
            <translation>錄影正在下載，請稍候。</translation>
        </message>
        <message>
            <source>Too many channels selected: select at most 32.</source>
            <translation>選擇的通道過多：最多選擇 32 個。</translation>
        </message>
        <message>
            <source>Select one or more channels.</source>
            <translation>請選擇一個或多個通道。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackSearchLocal</name>
        <message>
            <source>Type</source>
            <translation>類型</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>結束</translation>
        </message>
        <message>
            <source>Removed devices</source>
            <translation>已刪除的裝置</translation>
        </message>
        <message>
            <source>Device %1</source>
            <translation>裝置 %1</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道 %1</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackToolBtnPanel</name>
        <message>
            <source>Open File</source>
            <translation>開啟檔案</translation>
        </message>
        <message>
            <source>Record File</source>
            <translation>錄影檔</translation>
        </message>
        <message>
            <source>Sync Play</source>
            <translation>同步回放</translation>
        </message>
        <message>
            <source>File</source>
            <translation>檔案</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>慢速</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>快轉</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Split 1</source>
            <translation>1 分割</translation>
        </message>
        <message>
            <source>Split 4</source>
            <translation>4 分割</translation>
        </message>
        <message>
            <source>Split 9</source>
            <translation>9 分割</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全螢幕</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暫停</translation>
        </message>
        <message>
            <source>Slow %1</source>
            <translation>慢速 %1</translation>
        </message>
        <message>
            <source>Fast %1</source>
            <translation>快轉 %1</translation>
        </message>
        <message>
            <source>Could not open the file: the recording's path is too long.</source>
            <translation>無法開啟檔案：錄影檔路徑過長。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackWidget</name>
        <message>
            <source>Open File</source>
            <translation>開啟檔案</translation>
        </message>
        <message>
            <source>Record File</source>
            <translation>錄影檔</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>切換</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>本機</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>裝置</translation>
        </message>
        <message>
            <source>Cannot play %1: the file holds no video that this program reads</source>
            <translation>無法播放 %1：檔案中沒有本程式能讀取的視訊</translation>
        </message>
        <message>
            <source>Cannot play %1: the file does not exist</source>
            <translation>無法播放 %1：檔案不存在</translation>
        </message>
        <message>
            <source>Cannot play %1: the file cannot be read</source>
            <translation>無法播放 %1：無法讀取檔案</translation>
        </message>
        <message>
            <source>This window is playing. Close the video first.</source>
            <translation>此視窗正在播放。請先關閉影像。</translation>
        </message>
        <message>
            <source>This function is not supported.</source>
            <translation>不支援此功能。</translation>
        </message>
        <message>
            <source>Could not open the file: the recording's path is too long.</source>
            <translation>無法開啟檔案：錄影檔路徑過長。</translation>
        </message>
        <message>
            <source>Device %1, channel %2 is playing. Close this channel first.</source>
            <translation>裝置 %1 的通道 %2 正在播放。請先關閉此通道。</translation>
        </message>
    </context>
    <context>
        <name>CPointTourDialog</name>
        <message>
            <source>Cruise:</source>
            <translation>巡航：</translation>
        </message>
        <message>
            <source>Preset:</source>
            <translation>預設點：</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>停留時間</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Cruise</source>
            <translation>巡航</translation>
        </message>
        <message>
            <source>Preset %1 added to cruise %2.</source>
            <translation>已將預設點 %1 加入巡航 %2。</translation>
        </message>
        <message>
            <source>Preset %1 was taken out of cruise %2. The preset itself is kept.</source>
            <translation>已將預設點 %1 從巡航 %2 中移除，預設點本身仍保留。</translation>
        </message>
        <message>
            <source>Cruise %1 cleared. Its presets are kept.</source>
            <translation>已清除巡航 %1，其中的預設點仍保留。</translation>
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
            <translation>步距</translation>
        </message>
        <message>
            <source>Preset:</source>
            <translation>預設點：</translation>
        </message>
        <message>
            <source>Cruise:</source>
            <translation>巡航：</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>變焦</translation>
        </message>
        <message>
            <source>Iris</source>
            <translation>光圈</translation>
        </message>
        <message>
            <source>Focus</source>
            <translation>對焦</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>變焦-</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>變焦+</translation>
        </message>
        <message>
            <source>Close Iris</source>
            <translation>光圈-</translation>
        </message>
        <message>
            <source>Open Iris</source>
            <translation>光圈+</translation>
        </message>
        <message>
            <source>Focus Near</source>
            <translation>對焦-</translation>
        </message>
        <message>
            <source>Focus Far</source>
            <translation>對焦+</translation>
        </message>
    </context>
    <context>
        <name>CRealPlayWidget</name>
        <message>
            <source>Toggle</source>
            <translation>切換</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>No tour projects</source>
            <translation>沒有輪巡方案</translation>
        </message>
        <message>
            <source>%1 of the %2 channels opened: the view shows no more windows. Choose more windows to open them all.</source>
            <translation>已開啟 %2 個通道中的 %1 個：畫面中沒有更多視窗。請選擇更多視窗以全部開啟。</translation>
        </message>
        <message>
            <source>Preset %1 set</source>
            <translation>預設點 %1 已設定</translation>
        </message>
        <message>
            <source>Preset %1 deleted</source>
            <translation>預設點 %1 已刪除</translation>
        </message>
        <message>
            <source>Restart the device %1?</source>
            <translation>確定要重新啟動裝置「%1」嗎？</translation>
        </message>
        <message>
            <source>View added</source>
            <translation>檢視已新增</translation>
        </message>
        <message>
            <source>The view was not added: no video is playing</source>
            <translation>未新增檢視：沒有正在播放的影像</translation>
        </message>
        <message>
            <source>The view was not added: a view of that name exists</source>
            <translation>未新增檢視：同名檢視已存在</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>沒有權限。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Could not read the view.</source>
            <translation>無法讀取檢視。</translation>
        </message>
        <message>
            <source>Preset %1 could not be set.</source>
            <translation>預設點 %1 設定失敗。</translation>
        </message>
        <message>
            <source>Preset %1 could not be deleted.</source>
            <translation>預設點 %1 刪除失敗。</translation>
        </message>
        <message>
            <source>Could not go to preset %1: the device does not have it, or did not answer.</source>
            <translation>無法轉到預設點 %1：裝置沒有此預設點，或裝置未回應。</translation>
        </message>
        <message>
            <source>Not recording: disk full</source>
            <translation>未錄影：磁碟已滿</translation>
        </message>
        <message>
            <source>Not recording: no record disk</source>
            <translation>未錄影：無錄影磁碟</translation>
        </message>
        <message>
            <source>Not recording: not written</source>
            <translation>未錄影：無法寫入</translation>
        </message>
        <message>
            <source>Not recording since %1: %2</source>
            <translation>自 %1 起未錄影：%2</translation>
        </message>
    </context>
    <context>
        <name>CRebootDialog</name>
        <message>
            <source>Reboot</source>
            <translation>重新啟動</translation>
        </message>
    </context>
    <context>
        <name>CRecordConfig</name>
        <message>
            <source>Redundancy</source>
            <translation>備援</translation>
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
            <translation>錄影長度</translation>
        </message>
        <message>
            <source>Pre-record</source>
            <translation>預錄</translation>
        </message>
        <message>
            <source>Enter the record length</source>
            <translation>請輸入錄影長度</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>分鐘</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>The begin time must be earlier than the end time.</source>
            <translation>開始時間必須早於結束時間。</translation>
        </message>
        <message>
            <source>The record length must be from %1 to %2 minutes.</source>
            <translation>錄影長度必須為 %1 到 %2 分鐘。</translation>
        </message>
    </context>
    <context>
        <name>CRecordOperationDelegate</name>
        <message>
            <source>Go to File</source>
            <translation>前往檔案</translation>
        </message>
        <message>
            <source>Cancel Download</source>
            <translation>取消下載</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下載</translation>
        </message>
        <message>
            <source>Download by Time</source>
            <translation>依時間下載</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanDeviceSetWidget</name>
        <message>
            <source>Plan Channel No.</source>
            <translation>排程通道編號</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>裝置名稱</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>儲存設定失敗！</translation>
        </message>
        <message>
            <source>Remove this Config</source>
            <translation>移除此設定</translation>
        </message>
        <message>
            <source>Plan Channel %1</source>
            <translation>排程通道 %1</translation>
        </message>
        <message>
            <source>%1 does not exist</source>
            <translation>%1 不存在</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道 %1</translation>
        </message>
        <message>
            <source>Cloud ID</source>
            <translation>雲端 ID</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>未設定</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>MAC</source>
            <translation>MAC</translation>
        </message>
        <message>
            <source>Channel %1: %2</source>
            <translation>通道 %1：%2</translation>
        </message>
        <message>
            <source>Not logged in to the device; it cannot be added.</source>
            <translation>未登入裝置，無法新增。</translation>
        </message>
        <message>
            <source>This device has been added already.</source>
            <translation>此裝置已新增。</translation>
        </message>
        <message>
            <source>Overwrite the settings of %1?</source>
            <translation>確定要覆寫%1的設定嗎？</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已儲存。</translation>
        </message>
        <message>
            <source>Select a record plan channel.</source>
            <translation>請選擇一個錄影排程通道。</translation>
        </message>
        <message>
            <source>Tick the rows to remove.</source>
            <translation>請勾選要移除的列。</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanDiskSetWidget</name>
        <message>
            <source>Disk Reserve Space:</source>
            <translation>硬碟保留空間：</translation>
        </message>
        <message>
            <source>GB</source>
            <translation>GB</translation>
        </message>
        <message>
            <source>File Packet Time:</source>
            <translation>檔案封裝時間：</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆寫</translation>
        </message>
        <message>
            <source>Alarm Record Time</source>
            <translation>警報錄影時間</translation>
        </message>
        <message>
            <source>s</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Disk No.</source>
            <translation>硬碟編號</translation>
        </message>
        <message>
            <source>Total Capacity(GB)</source>
            <translation>總容量 (GB)</translation>
        </message>
        <message>
            <source>Used Capacity(GB)</source>
            <translation>已用容量 (GB)</translation>
        </message>
        <message>
            <source>Remaining Capacity(GB)</source>
            <translation>剩餘容量 (GB)</translation>
        </message>
        <message>
            <source>Remaining Percentage(%)</source>
            <translation>剩餘百分比 (%)</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分鐘</translation>
        </message>
        <message>
            <source>The reserved space is larger than a disk. Save anyway?</source>
            <translation>保留空間大於磁碟空間。仍要儲存嗎？</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanPeriodWidget</name>
        <message>
            <source>Record Plan Time</source>
            <translation>錄影排程時間</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>警報</translation>
        </message>
        <message>
            <source>Week Day</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>All Week</source>
            <translation>整週</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>時段 %1</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanTimeSetWidget</name>
        <message>
            <source>Record Channel</source>
            <translation>錄影通道</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>警報</translation>
        </message>
        <message>
            <source>Week Plan</source>
            <translation>週排程</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>預設</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>儲存設定失敗！</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>移動偵測警報</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>%1: Channel %2</source>
            <translation>%1：通道 %2</translation>
        </message>
        <message>
            <source>The schedule has changed. Save it?</source>
            <translation>排程已變更。是否儲存？</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>已儲存</translation>
        </message>
        <message>
            <source>Defaults restored</source>
            <translation>已還原預設值</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanWidget</name>
        <message>
            <source>Device Set</source>
            <translation>裝置設定</translation>
        </message>
        <message>
            <source>Disk Set</source>
            <translation>硬碟設定</translation>
        </message>
        <message>
            <source>Time Set</source>
            <translation>時間設定</translation>
        </message>
    </context>
    <context>
        <name>CRecordSettings</name>
        <message>
            <source>%1-%2(MB)</source>
            <translation>%1-%2 (MB)</translation>
        </message>
        <message>
            <source>Storage Setting</source>
            <translation>儲存設定</translation>
        </message>
        <message>
            <source>Record Path</source>
            <translation>錄影路徑</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>瀏覽</translation>
        </message>
        <message>
            <source>Disk Reserve Space:</source>
            <translation>硬碟保留空間：</translation>
        </message>
        <message>
            <source>File Packet Time:</source>
            <translation>檔案封裝時間：</translation>
        </message>
        <message>
            <source>When the storage space is full</source>
            <translation>儲存空間已滿時</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>停止錄影</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆寫</translation>
        </message>
        <message>
            <source>Windows</source>
            <translation>視窗</translation>
        </message>
        <message>
            <source>Enable Record</source>
            <translation>啟用錄影</translation>
        </message>
        <message>
            <source>Time Span:</source>
            <translation>時段：</translation>
        </message>
        <message>
            <source>To</source>
            <translation>至</translation>
        </message>
        <message>
            <source>Copy Plan</source>
            <translation>複製排程</translation>
        </message>
        <message>
            <source>Paste Plan</source>
            <translation>貼上排程</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>Restore Default</source>
            <translation>還原預設值</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>儲存設定失敗！</translation>
        </message>
        <message>
            <source>Please select a plan to copy first!</source>
            <translation>請先選擇要複製的排程！</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Saved, but no record disk is chosen: nothing can be recorded.</source>
            <translation>已儲存，但尚未選擇錄影磁碟：無法錄影。</translation>
        </message>
        <message>
            <source>%1-%2(minute)</source>
            <translation>%1-%2（分鐘）</translation>
        </message>
        <message>
            <source>The folder %1 cannot be used for recording: %2</source>
            <translation>資料夾 %1 無法用於錄影：%2</translation>
        </message>
        <message>
            <source>Recordings started by hand are cut every %1 minutes.</source>
            <translation>手動錄影每 %1 分鐘分割為一個檔案。</translation>
        </message>
        <message>
            <source>Record Plan</source>
            <translation>錄影排程</translation>
        </message>
        <message>
            <source>Every Day</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Go to</source>
            <translation>前往</translation>
        </message>
        <message>
            <source>Record Settings</source>
            <translation>錄影設定</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The start time must be earlier than the end time. Select another time.</source>
            <translation>開始時間必須早於結束時間。請選擇其他時間。</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已儲存。</translation>
        </message>
        <message>
            <source>Copy to Others</source>
            <translation>複製到其他</translation>
        </message>
        <message>
            <source>Restore the default record settings? The record plans of all 64 windows are deleted, no record disk stays chosen, the disk reserve space becomes %1 MB and the file packet time %2 minutes, and recording stops when the storage space is full. This is saved at once.</source>
            <translation>要還原預設的錄影設定嗎？全部 64 個視窗的錄影排程將被刪除，所有錄影磁碟將取消選擇，硬碟保留空間改為 %1 MB，檔案封裝時間改為 %2 分鐘，儲存空間已滿時停止錄影。此變更會立即儲存。</translation>
        </message>
        <message>
            <source>The windows have different record plans: choose a window to see its own. A plan changed here is given to all 64 windows by Apply; a change of the storage settings alone leaves every window's plan as it is.</source>
            <translation>各視窗的錄影排程不同：請選擇一個視窗查看其排程。在此處修改的排程會在按下「套用」後套用到全部 64 個視窗；只修改儲存設定時，各視窗的排程保持不變。</translation>
        </message>
        <message>
            <source>The plan records nothing in window %1: it shows %2, a channel whose stream can be recorded only by hand (the window's Record button).</source>
            <translation>錄影排程不會在視窗 %1 中錄影：該視窗顯示 %2，此通道的串流只能手動錄影（使用視窗的「錄影」按鈕）。</translation>
        </message>
        <message>
            <source>The plan records nothing in windows %1: they show channels whose streams can be recorded only by hand (each window's Record button).</source>
            <translation>錄影排程不會在視窗 %1 中錄影：這些視窗顯示的通道的串流只能手動錄影（使用各視窗的「錄影」按鈕）。</translation>
        </message>
        <message>
            <source>Disk %1 does not have enough free space: at least %2 GB must be free.</source>
            <translation>磁碟 %1 的可用空間不足：至少需要 %2 GB 可用空間。</translation>
        </message>
    </context>
    <context>
        <name>CRecordVolumes</name>
        <message>
            <source>Not offered for recording: %1</source>
            <translation>以下磁碟區無法用於錄影：%1</translation>
        </message>
        <message>
            <source>, </source>
            <translation>、</translation>
        </message>
        <message>
            <source>%1 (read-only)</source>
            <translation>%1（唯讀）</translation>
        </message>
        <message>
            <source>%1 (not ready)</source>
            <translation>%1（未就緒）</translation>
        </message>
        <message>
            <source>%1 (this account cannot write there)</source>
            <translation>%1（此帳號無法寫入）</translation>
        </message>
        <message>
            <source>%1 (the system disk: it is offered only while no other volume can be recorded to, so that recordings stay off the disk the system runs from)</source>
            <translation>%1（系統磁碟：僅在沒有其他可錄影的磁碟區時提供，使錄影不佔用系統所在的磁碟）</translation>
        </message>
    </context>
    <context>
        <name>CRemoteChannelCfgPanel</name>
        <message>
            <source>Protocal</source>
            <translation>通訊協定</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>串流</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主串流</translation>
        </message>
        <message>
            <source>Extern Stream</source>
            <translation>輔串流</translation>
        </message>
        <message>
            <source>Remote Channel Config</source>
            <translation>遠端通道設定</translation>
        </message>
        <message>
            <source>Remote Channels</source>
            <translation>遠端通道設定</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>設定名稱</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>裝置類型</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>遠端通道</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
    </context>
    <context>
        <name>CRemoteChannelDlg</name>
        <message>
            <source>Remote Channel Config</source>
            <translation>遠端通道設定</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>通訊協定</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>串流</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>裝置名稱</translation>
        </message>
        <message>
            <source>MAC</source>
            <translation>MAC</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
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
            <translation>全部</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>設定名稱</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>裝置類型</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>遠端通道</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>網路設定</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>連接埠</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主串流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>輔串流</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Configuration %1</source>
            <translation>設定 %1</translation>
        </message>
        <message>
            <source>MAC Address</source>
            <translation>MAC 位址</translation>
        </message>
        <message>
            <source>Device IP address changed.</source>
            <translation>裝置 IP 位址已變更。</translation>
        </message>
        <message>
            <source>Could not change the device's IP address.</source>
            <translation>無法變更裝置 IP 位址。</translation>
        </message>
        <message>
            <source>Device subnet mask changed.</source>
            <translation>裝置子網路遮罩已變更。</translation>
        </message>
        <message>
            <source>Device default gateway changed.</source>
            <translation>裝置預設閘道已變更。</translation>
        </message>
        <message>
            <source>Device network settings changed.</source>
            <translation>裝置網路設定已變更。</translation>
        </message>
    </context>
    <context>
        <name>CRemoteNetSetDlg</name>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>IP address error</source>
            <translation>IP 位址錯誤</translation>
        </message>
        <message>
            <source>Gateway address error</source>
            <translation>閘道位址錯誤</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子網路遮罩</translation>
        </message>
        <message>
            <source>Default Gateway</source>
            <translation>預設閘道</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>網路設定</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP 位址</translation>
        </message>
        <message>
            <source>Invalid subnet mask</source>
            <translation>子網路遮罩無效</translation>
        </message>
        <message>
            <source>The network settings are unchanged.</source>
            <translation>網路設定未變更。</translation>
        </message>
    </context>
    <context>
        <name>CResumeDefaultConfig</name>
        <message>
            <source>All Default</source>
            <translation>全部還原預設值</translation>
        </message>
        <message>
            <source>General Config</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Encode Config</source>
            <translation>編碼設定</translation>
        </message>
        <message>
            <source>Record Config</source>
            <translation>錄影設定</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>警報設定</translation>
        </message>
        <message>
            <source>Network Config</source>
            <translation>網路設定</translation>
        </message>
        <message>
            <source>Network Service</source>
            <translation>網路服務</translation>
        </message>
        <message>
            <source>Display Config</source>
            <translation>顯示設定</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>使用者管理</translation>
        </message>
        <message>
            <source>Common Config</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Camera Parameter</source>
            <translation>攝影機參數</translation>
        </message>
        <message>
            <source>Select the items to restore to their defaults.</source>
            <translation>請選擇要還原預設值的項目。</translation>
        </message>
        <message>
            <source>Restore these settings of the device to their defaults?</source>
            <translation>要將裝置的下列設定還原為預設值嗎？</translation>
        </message>
        <message>
            <source>A restored network or user account can cut the device off from this program: it may answer at another address or port, or no longer take this program's login.</source>
            <translation>還原網路設定或使用者帳號後，本程式可能無法再連線到該裝置：裝置可能改用其他位址或連接埠，或不再接受本程式的登入。</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>還原預設值</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Restoring the defaults: %1</source>
            <translation>還原預設值：%1</translation>
        </message>
    </context>
    <context>
        <name>CRightsTableModel</name>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Authority</source>
            <translation>權限</translation>
        </message>
    </context>
    <context>
        <name>CScheduleEditor</name>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>All days</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手動</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>Detect</source>
            <translation>偵測</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>警報</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>時段 %1</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>關閉</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>一般</translation>
        </message>
    </context>
    <context>
        <name>CSnapConfig</name>
        <message>
            <source>Pre Snap</source>
            <translation>預先快照</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>圖片</translation>
        </message>
        <message>
            <source>The begin time must be earlier than the end time.</source>
            <translation>開始時間必須早於結束時間。</translation>
        </message>
    </context>
    <context>
        <name>CStayTimeEdit</name>
        <message>
            <source>The stay time must be from %1 to %2 seconds.</source>
            <translation>停留時間必須為 %1 到 %2 秒。</translation>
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
            <translation>日誌保留時間</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Picture Path</source>
            <translation>圖片路徑</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>瀏覽</translation>
        </message>
        <message>
            <source>Download Path</source>
            <translation>下載路徑</translation>
        </message>
        <message>
            <source>Auto capture</source>
            <translation>自動快照</translation>
        </message>
        <message>
            <source>second</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Remember login password</source>
            <translation>記住登入密碼</translation>
        </message>
        <message>
            <source>Auto login</source>
            <translation>自動登入</translation>
        </message>
        <message>
            <source>Auto start application</source>
            <translation>開機時自動啟動</translation>
        </message>
        <message>
            <source>Auto Switching between Sub Stream and Main Stream</source>
            <translation>主、子串流自動切換</translation>
        </message>
        <message>
            <source>Resume the last preview status</source>
            <translation>還原上次的即時影像狀態</translation>
        </message>
        <message>
            <source>Show Wizard</source>
            <translation>顯示精靈</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>預設</translation>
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
            <translation>開啟資料夾</translation>
        </message>
        <message>
            <source>Download path is too long, please reset the download path</source>
            <translation>下載路徑過長，請重新設定下載路徑</translation>
        </message>
        <message>
            <source>The autostart entry %1 could not be saved: %2</source>
            <translation>無法儲存自動啟動項目 %1：%2</translation>
        </message>
        <message>
            <source>Do you want to restart this application immediately?</source>
            <translation>是否立即重新啟動程式？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Alarms Listed</source>
            <translation>警報清單筆數</translation>
        </message>
        <message>
            <source>Picture Path: %1</source>
            <translation>圖片路徑：%1</translation>
        </message>
        <message>
            <source>Download Path: %1</source>
            <translation>下載路徑：%1</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>30 days</source>
            <translation>30 天</translation>
        </message>
        <message>
            <source>60 days</source>
            <translation>60 天</translation>
        </message>
        <message>
            <source>90 days</source>
            <translation>90 天</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已儲存。</translation>
        </message>
        <message>
            <source>Show Startup Wizard</source>
            <translation>顯示開機精靈</translation>
        </message>
        <message>
            <source>The auto capture interval must be from %1 to %2 seconds.</source>
            <translation>自動快照的間隔必須為 %1 到 %2 秒。</translation>
        </message>
    </context>
    <context>
        <name>CSystemConfig</name>
        <message>
            <source>DST</source>
            <translation>夏令時間</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>System Time</source>
            <translation>系統時間</translation>
        </message>
        <message>
            <source>YYMMDD</source>
            <translation>年月日</translation>
        </message>
        <message>
            <source>MMDDYY</source>
            <translation>月日年</translation>
        </message>
        <message>
            <source>DDMMYY</source>
            <translation>日月年</translation>
        </message>
        <message>
            <source>24H</source>
            <translation>24 小時制</translation>
        </message>
        <message>
            <source>12H</source>
            <translation>12 小時制</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>分鐘</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>日期格式</translation>
        </message>
        <message>
            <source>Date Separator</source>
            <translation>日期分隔符號</translation>
        </message>
        <message>
            <source>Time Format</source>
            <translation>時間格式</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>語言</translation>
        </message>
        <message>
            <source>Operation When Disk Full</source>
            <translation>硬碟已滿時</translation>
        </message>
        <message>
            <source>Video Standard</source>
            <translation>視訊格式</translation>
        </message>
        <message>
            <source>Standby Time</source>
            <translation>待機時間</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>義大利語</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙語</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日語</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄語</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法語</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德語</translation>
        </message>
        <message>
            <source>Romanian</source>
            <translation>羅馬尼亞語</translation>
        </message>
        <message>
            <source>Hungarian</source>
            <translation>匈牙利語</translation>
        </message>
        <message>
            <source>Finnish</source>
            <translation>芬蘭語</translation>
        </message>
        <message>
            <source>Estonian</source>
            <translation>愛沙尼亞語</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓語</translation>
        </message>
        <message>
            <source>Farsi</source>
            <translation>波斯語</translation>
        </message>
        <message>
            <source>Thai</source>
            <translation>泰語</translation>
        </message>
        <message>
            <source>Greek</source>
            <translation>希臘語</translation>
        </message>
        <message>
            <source>Vietnamese</source>
            <translation>越南語</translation>
        </message>
        <message>
            <source>Ukrainian</source>
            <translation>烏克蘭語</translation>
        </message>
        <message>
            <source>Hebrew</source>
            <translation>希伯來語</translation>
        </message>
        <message>
            <source>Indonesian</source>
            <translation>印尼語</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>阿拉伯語</translation>
        </message>
        <message>
            <source>Swedish</source>
            <translation>瑞典語</translation>
        </message>
        <message>
            <source>Czech</source>
            <translation>捷克語</translation>
        </message>
        <message>
            <source>Bulgarian</source>
            <translation>保加利亞語</translation>
        </message>
        <message>
            <source>Dutch</source>
            <translation>荷蘭語</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>時區</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>停止錄影</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆寫</translation>
        </message>
        <message>
            <source>Chinese (Simplified)</source>
            <translation>簡體中文</translation>
        </message>
        <message>
            <source>Chinese (Traditional)</source>
            <translation>繁體中文</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>葡萄牙語</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其語</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波蘭語</translation>
        </message>
        <message>
            <source>Danish</source>
            <translation>丹麥語</translation>
        </message>
        <message>
            <source>Portuguese (Brazil)</source>
            <translation>巴西葡萄牙語</translation>
        </message>
        <message>
            <source>Slovak</source>
            <translation>斯洛伐克語</translation>
        </message>
    </context>
    <context>
        <name>CSystemConfigWidget</name>
        <message>
            <source>Basic Config</source>
            <translation>基本設定</translation>
        </message>
    </context>
    <context>
        <name>CSystemState</name>
        <message>
            <source>All CPUs: </source>
            <translation>整體 CPU 使用率：</translation>
        </message>
        <message>
            <source>%1 CPU: </source>
            <translation>%1 CPU 使用率：</translation>
        </message>
        <message>
            <source>Memory: </source>
            <translation>記憶體使用率：</translation>
        </message>
    </context>
    <context>
        <name>CSystemVersion</name>
        <message>
            <source>Version</source>
            <translation>版本</translation>
        </message>
        <message>
            <source>Cloud ID</source>
            <translation>雲端 ID</translation>
        </message>
        <message>
            <source>Build Time</source>
            <translation>建置時間</translation>
        </message>
        <message>
            <source>Record Channels</source>
            <translation>錄影通道數</translation>
        </message>
        <message>
            <source>Expansion Channels</source>
            <translation>擴充通道數</translation>
        </message>
        <message>
            <source>Alarm In Channels</source>
            <translation>警報輸入數</translation>
        </message>
        <message>
            <source>Alarm Out Channels</source>
            <translation>警報輸出數</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>未啟用</translation>
        </message>
        <message>
            <source>Detecting DNS</source>
            <translation>正在偵測 DNS</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>連線中</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已連線</translation>
        </message>
        <message>
            <source>Running Time</source>
            <translation>執行時間</translation>
        </message>
        <message>
            <source>NAT Status</source>
            <translation>NAT 狀態</translation>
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
            <translation>關閉</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>還原</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>最小化</translation>
        </message>
    </context>
    <context>
        <name>CToolManagerConfig</name>
        <message>
            <source>User Manager</source>
            <translation>使用者管理</translation>
        </message>
        <message>
            <source>Other Function</source>
            <translation>其他功能</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>還原預設值</translation>
        </message>
    </context>
    <context>
        <name>CTourConfigWidget</name>
        <message>
            <source>Config Tour List</source>
            <translation>設定輪巡清單</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete the tour project "%1"?</source>
            <translation>確定要刪除輪巡方案「%1」嗎？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Stop the tour first.</source>
            <translation>請先停止輪巡。</translation>
        </message>
    </context>
    <context>
        <name>CTourNodeWidget</name>
        <message>
            <source>Project 1</source>
            <translation>方案 1</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>刪除</translation>
        </message>
        <message>
            <source>%1, stay %2 s</source>
            <translation>%1，停留 %2 秒</translation>
        </message>
    </context>
    <context>
        <name>CTourProjectConfig</name>
        <message>
            <source>Name:</source>
            <translation>名稱：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>儲存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主串流</translation>
        </message>
        <message>
            <source>Sub Stream</source>
            <translation>子串流</translation>
        </message>
        <message>
            <source>Project %1</source>
            <translation>方案 %1</translation>
        </message>
        <message>
            <source>Tour Project</source>
            <translation>輪巡方案</translation>
        </message>
        <message>
            <source>Stay Time:</source>
            <translation>停留時間：</translation>
        </message>
        <message>
            <source>s</source>
            <comment>unit after the stay time</comment>
            <translation>秒</translation>
        </message>
        <message>
            <source>No channel</source>
            <translation>未綁定通道</translation>
        </message>
        <message>
            <source>The channel is in this project already</source>
            <translation>此通道已在此方案中</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>儲存並繼續</translation>
        </message>
        <message>
            <source>At most %1 windows.</source>
            <translation>視窗數最多為 %1</translation>
        </message>
        <message>
            <source>A name cannot contain single quotes (').</source>
            <translation>名稱不能包含單引號（'）。</translation>
        </message>
    </context>
    <context>
        <name>CTourSchemeDlg</name>
        <message>
            <source>Plan name:</source>
            <translation>方案名稱：</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>描述：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Tour Scheme</source>
            <translation>輪巡方案</translation>
        </message>
    </context>
    <context>
        <name>CTourViewWidget</name>
        <message>
            <source>Close</source>
            <translation>關閉</translation>
        </message>
    </context>
    <context>
        <name>CUserAuthorityWidget</name>
        <message>
            <source>Playback</source>
            <translation>回放</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>User Rights</source>
            <translation>使用者權限</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>Authority</source>
            <translation>權限</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>即時監看</translation>
        </message>
        <message>
            <source>Device Settings</source>
            <translation>裝置設定</translation>
        </message>
        <message>
            <source>Device Manager</source>
            <translation>裝置管理</translation>
        </message>
        <message>
            <source>Client Log</source>
            <translation>用戶端日誌</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>警報設定</translation>
        </message>
        <message>
            <source>E-Map</source>
            <translation>電子地圖</translation>
        </message>
        <message>
            <source>Client Settings</source>
            <translation>用戶端設定</translation>
        </message>
    </context>
    <context>
        <name>CUserInfoWidget</name>
        <message>
            <source>Name:</source>
            <translation>名稱：</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編輯</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密碼：</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <translation>確認：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>A user name cannot begin with &amp;</source>
            <translation>使用者名稱不能以 &amp; 開頭</translation>
        </message>
        <message>
            <source>A user name cannot contain &lt;&gt;.[ ] %"\ /|:*'?</source>
            <translation>使用者名稱不能包含 &lt;&gt;.[ ] %"\ /|:*'?</translation>
        </message>
        <message>
            <source>The user exists already</source>
            <translation>使用者已存在</translation>
        </message>
        <message>
            <source>The user could not be changed (error %1)</source>
            <translation>使用者修改失敗（錯誤 %1）</translation>
        </message>
        <message>
            <source>Enter a user name.</source>
            <translation>請輸入使用者名稱。</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <translation>兩次輸入的密碼不一致。</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>請輸入密碼。</translation>
        </message>
    </context>
    <context>
        <name>CUserListWidget</name>
        <message>
            <source>User List</source>
            <translation>使用者清單</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>刪除使用者</translation>
        </message>
        <message>
            <source>Delete the user "%1"? The user can no longer log in.</source>
            <translation>要刪除使用者「%1」嗎？此使用者將無法再登入。</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerAddGroup</name>
        <message>
            <source>Group</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Group Name</source>
            <translation>群組名稱</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>A group name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>群組名稱不能為空，不能包含 . [ ] % " 或 \，也不能以 &amp; 開頭</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerAddUser</name>
        <message>
            <source>Sharable</source>
            <translation>可共用</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密碼</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>確認密碼</translation>
        </message>
        <message>
            <source>A user name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>使用者名稱不能為空，不能包含 . [ ] % " 或 \，也不能以 &amp; 開頭</translation>
        </message>
        <message>
            <source>The password and its confirmation do not match.</source>
            <translation>密碼與確認密碼不一致。</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerConfig</name>
        <message>
            <source>Refresh</source>
            <translation>重新整理</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序號</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>備份</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Edit User</source>
            <translation>修改使用者</translation>
        </message>
        <message>
            <source>Edit Group</source>
            <translation>修改群組</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>修改密碼</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>新增使用者</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>新增群組</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>刪除使用者</translation>
        </message>
        <message>
            <source>Delete Group</source>
            <translation>刪除群組</translation>
        </message>
        <message>
            <source>There can be at most 60 users.</source>
            <translation>最多只能有 60 個使用者。</translation>
        </message>
        <message>
            <source>There can be at most 50 groups.</source>
            <translation>最多只能有 50 個群組。</translation>
        </message>
        <message>
            <source>Select a user.</source>
            <translation>請選擇一個使用者。</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>使用者不存在。</translation>
        </message>
        <message>
            <source>Delete this user?</source>
            <translation>刪除此使用者？</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>帳號管理</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>警報設定</translation>
        </message>
        <message>
            <source>Alarm Inputs and Outputs</source>
            <translation>警報輸入輸出</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>自動維護</translation>
        </message>
        <message>
            <source>Channel Names</source>
            <translation>通道名稱</translation>
        </message>
        <message>
            <source>Serial Port Settings</source>
            <translation>序列埠設定</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>控制面板</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>還原預設值</translation>
        </message>
        <message>
            <source>Delete Log</source>
            <translation>刪除日誌</translation>
        </message>
        <message>
            <source>Encoding Settings</source>
            <translation>編碼設定</translation>
        </message>
        <message>
            <source>General Settings</source>
            <translation>一般設定</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>變更語言</translation>
        </message>
        <message>
            <source>Change Video Standard</source>
            <translation>變更視訊格式</translation>
        </message>
        <message>
            <source>Live View, Channel %1</source>
            <translation>即時監看通道 %1</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>網路設定</translation>
        </message>
        <message>
            <source>Output Settings</source>
            <translation>輸出設定</translation>
        </message>
        <message>
            <source>PTZ Control</source>
            <translation>PTZ 控制</translation>
        </message>
        <message>
            <source>PTZ Settings</source>
            <translation>PTZ 設定</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>查詢日誌</translation>
        </message>
        <message>
            <source>Tour Settings</source>
            <translation>輪巡設定</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>錄影</translation>
        </message>
        <message>
            <source>Recording Settings</source>
            <translation>錄影設定</translation>
        </message>
        <message>
            <source>Playback, Channel %1</source>
            <translation>回放通道 %1</translation>
        </message>
        <message>
            <source>Shut Down</source>
            <translation>關機</translation>
        </message>
        <message>
            <source>Storage Management</source>
            <translation>儲存管理</translation>
        </message>
        <message>
            <source>System Information</source>
            <translation>系統資訊</translation>
        </message>
        <message>
            <source>System Upgrade</source>
            <translation>系統升級</translation>
        </message>
        <message>
            <source>Two-Way Talk</source>
            <translation>對講</translation>
        </message>
        <message>
            <source>Video Settings</source>
            <translation>視訊設定</translation>
        </message>
        <message>
            <source>IP Cameras</source>
            <translation>網路攝影機</translation>
        </message>
        <message>
            <source>IP Channel Management</source>
            <translation>數位通道管理</translation>
        </message>
        <message>
            <source>Color Settings</source>
            <translation>色彩設定</translation>
        </message>
        <message>
            <source>TV Output Adjustment</source>
            <translation>TV 調整</translation>
        </message>
        <message>
            <source>Alarm Output Settings</source>
            <translation>警報輸出設定</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>即時監看</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>回放</translation>
        </message>
        <message>
            <source>Import and Export</source>
            <translation>匯入匯出</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerDeleteGroup</name>
        <message>
            <source>Memo</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Group Name</source>
            <translation>群組名稱</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Delete the group "%1"?</source>
            <translation>刪除群組「%1」？</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerModifyPassword</name>
        <message>
            <source>Old Password</source>
            <translation>舊密碼</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新密碼</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>確認密碼</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>The new password and its confirmation do not match.</source>
            <translation>新密碼與確認密碼不一致。</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerModifyUser</name>
        <message>
            <source>Sharable</source>
            <translation>可共用</translation>
        </message>
        <message>
            <source>User</source>
            <translation>使用者</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>備註</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>群組</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>使用者名稱</translation>
        </message>
        <message>
            <source>A user name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>使用者名稱不能為空，不能包含 . [ ] % " 或 \，也不能以 &amp; 開頭</translation>
        </message>
    </context>
    <context>
        <name>CVDBlindDetect</name>
        <message>
            <source>Sensitivity</source>
            <translation>靈敏度</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
    </context>
    <context>
        <name>CVDDetectPage</name>
        <message>
            <source>Enable</source>
            <translation>啟用</translation>
        </message>
    </context>
    <context>
        <name>CVDMotionDetect</name>
        <message>
            <source>Sensitivity</source>
            <translation>靈敏度</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>區域</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Motion Detection</source>
            <translation>移動偵測</translation>
        </message>
    </context>
    <context>
        <name>CVDVideoLoss</name>
        <message>
            <source>Video Loss</source>
            <translation>視訊遺失</translation>
        </message>
    </context>
    <context>
        <name>CVToolBtnPanel</name>
        <message>
            <source>Maximize Window</source>
            <translation>最大化視窗</translation>
        </message>
        <message>
            <source>Save View</source>
            <translation>儲存檢視</translation>
        </message>
        <message>
            <source>Tour</source>
            <translation>輪巡</translation>
        </message>
        <message numerus="yes">
            <source>%n Split</source>
            <translation>
                <numerusform>%n 分割</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CVideoDetectConfig</name>
        <message>
            <source>Motion Detect</source>
            <translation>移動偵測</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>遮蔽偵測</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>視訊遺失</translation>
        </message>
    </context>
    <context>
        <name>CWaitingWidget</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 秒</translation>
        </message>
    </context>
    <context>
        <name>CWizardDlg</name>
        <message>
            <source>Wizard</source>
            <translation>精靈</translation>
        </message>
        <message>
            <source>Add devices automatically</source>
            <translation>自動新增裝置</translation>
        </message>
        <message>
            <source>Add devices manually</source>
            <translation>手動新增裝置</translation>
        </message>
        <message>
            <source>Do not show next time</source>
            <translation>下次不再顯示</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Please wait for the program to automatically add nearby devices</source>
            <translation>請稍候，程式正在自動新增附近的裝置</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>This may change the IP addresses of the devices found. Continue?</source>
            <translation>此操作可能變更搜尋到的裝置的 IP 位址，是否繼續？</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>Choose how to add devices.</source>
            <translation>請選擇新增裝置的方式。</translation>
        </message>
    </context>
    <context>
        <name>ConfigPageHelpers</name>
        <message>
            <source>Apply</source>
            <translation>套用</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>DamagedFile</name>
        <message>
            <source>%1 could not be read completely</source>
            <translation>無法完整讀取 %1</translation>
        </message>
        <message>
            <source>%1 could not be read completely; the file as it was is kept as %2</source>
            <translation>無法完整讀取 %1；原檔案已保留為 %2</translation>
        </message>
    </context>
    <context>
        <name>DetectionPage</name>
        <message>
            <source>Lowest</source>
            <translation>最低</translation>
        </message>
        <message>
            <source>Lower</source>
            <translation>較低</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Higher</source>
            <translation>較高</translation>
        </message>
        <message>
            <source>Very High</source>
            <translation>很高</translation>
        </message>
        <message>
            <source>Highest</source>
            <translation>最高</translation>
        </message>
    </context>
    <context>
        <name>FilterWidget</name>
        <message>
            <source>Filter</source>
            <translation>篩選</translation>
        </message>
        <message>
            <source>Clear text</source>
            <translation>清除文字</translation>
        </message>
    </context>
    <context>
        <name>FolderCheck</name>
        <message>
            <source>The folder %1 does not exist.</source>
            <translation>資料夾 %1 不存在。</translation>
        </message>
        <message>
            <source>%1 is not a folder.</source>
            <translation>%1 不是資料夾。</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written.</source>
            <translation>無法寫入資料夾 %1。</translation>
        </message>
        <message>
            <source>The disk of the folder %1 is full.</source>
            <translation>資料夾 %1 所在的磁碟已滿。</translation>
        </message>
    </context>
    <context>
        <name>GroupCommands</name>
        <message>
            <source>Remove the group "%1"? It holds no devices.</source>
            <translation>要移除群組「%1」嗎？此群組中沒有裝置。</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1，以及另外 %2 個</translation>
        </message>
        <message>
            <source>Remove the group "%1" and the devices in it: %2?</source>
            <translation>要移除群組「%1」及其中的裝置：%2 嗎？</translation>
        </message>
        <message>
            <source>Remove Group</source>
            <translation>移除群組</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
    </context>
    <context>
        <name>GroupList</name>
        <message>
            <source>Default Group</source>
            <translation>預設群組</translation>
        </message>
    </context>
    <context>
        <name>LocaleTexts</name>
        <message>
            <source>%1 GB</source>
            <translation>%1 GB</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1 MB</translation>
        </message>
        <message>
            <source>%1 KB</source>
            <translation>%1 KB</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1 小時</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 分鐘</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 秒</translation>
        </message>
    </context>
    <context>
        <name>LogPageParts</name>
        <message>
            <source>Search</source>
            <translation>搜尋</translation>
        </message>
        <message>
            <source>Previous Page</source>
            <translation>上一頁</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>下一頁</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>OK</source>
            <translation>確定</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Cannot open the client log</source>
            <translation>無法開啟用戶端日誌</translation>
        </message>
        <message>
            <source>The client log (logs.db) could not be opened. The program goes on, but what it does is not logged until it starts again.</source>
            <translation>無法開啟用戶端日誌（logs.db）。程式會繼續執行，但在重新啟動前不會記錄其操作。</translation>
        </message>
    </context>
    <context>
        <name>QTVWallScene</name>
        <message>
            <source>Not in edit mode.</source>
            <translation>不在編輯模式。</translation>
        </message>
    </context>
    <context>
        <name>SerialLine</name>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>Odd</source>
            <translation>奇同位</translation>
        </message>
        <message>
            <source>Even</source>
            <translation>偶同位</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>標記同位</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>空白同位</translation>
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
            <translation>影像色彩</translation>
        </message>
    </context>
    <context>
        <name>TileIcon</name>
        <message>
            <source>AC</source>
            <comment>Alarm Config</comment>
            <translation>警報</translation>
        </message>
        <message>
            <source>AI</source>
            <comment>Alarm Info</comment>
            <translation>警訊</translation>
        </message>
        <message>
            <source>BK</source>
            <comment>Backup</comment>
            <translation>備份</translation>
        </message>
        <message>
            <source>BU</source>
            <comment>Batch Upgrade</comment>
            <translation>升級</translation>
        </message>
        <message>
            <source>CP</source>
            <comment>Camera Param</comment>
            <translation>影像</translation>
        </message>
        <message>
            <source>CM</source>
            <comment>Channel Manager</comment>
            <translation>通道</translation>
        </message>
        <message>
            <source>DC</source>
            <comment>Device Config</comment>
            <translation>設定</translation>
        </message>
        <message>
            <source>DM</source>
            <comment>Device Manager</comment>
            <translation>裝置</translation>
        </message>
        <message>
            <source>DM</source>
            <comment>Disk Manager</comment>
            <translation>硬碟</translation>
        </message>
        <message>
            <source>EC</source>
            <comment>Encode Config</comment>
            <translation>編碼</translation>
        </message>
        <message>
            <source>EX</source>
            <comment>Exception Handling</comment>
            <translation>異常</translation>
        </message>
        <message>
            <source>H</source>
            <comment>Home</comment>
            <translation>首頁</translation>
        </message>
        <message>
            <source>Log</source>
            <comment>Log</comment>
            <translation>日誌</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>Map</comment>
            <translation>地圖</translation>
        </message>
        <message>
            <source>M</source>
            <comment>Monitor</comment>
            <translation>監看</translation>
        </message>
        <message>
            <source>NW</source>
            <comment>Network</comment>
            <translation>網路</translation>
        </message>
        <message>
            <source>OV</source>
            <comment>Overlay</comment>
            <translation>疊加</translation>
        </message>
        <message>
            <source>PT</source>
            <comment>PTZ Config</comment>
            <translation>PTZ</translation>
        </message>
        <message>
            <source>PB</source>
            <comment>Playback</comment>
            <translation>回放</translation>
        </message>
        <message>
            <source>SN</source>
            <comment>Snap Config</comment>
            <translation>快照</translation>
        </message>
        <message>
            <source>RS</source>
            <comment>Record Settings</comment>
            <translation>錄影</translation>
        </message>
        <message>
            <source>SC</source>
            <comment>System Config</comment>
            <translation>系統</translation>
        </message>
        <message>
            <source>TC</source>
            <comment>Tour Config</comment>
            <translation>輪巡</translation>
        </message>
        <message>
            <source>UM</source>
            <comment>User Manager</comment>
            <translation>帳號</translation>
        </message>
        <message>
            <source>VI</source>
            <comment>Version Info</comment>
            <translation>版本</translation>
        </message>
        <message>
            <source>VD</source>
            <comment>Video Detect</comment>
            <translation>偵測</translation>
        </message>
        <message>
            <source>TM</source>
            <comment>Tool Manager</comment>
            <translation>維護</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>Decoder</comment>
            <translation>解碼</translation>
        </message>
        <message>
            <source>IN</source>
            <comment>Alarm Input</comment>
            <translation>輸入</translation>
        </message>
        <message>
            <source>OUT</source>
            <comment>Alarm Output</comment>
            <translation>輸出</translation>
        </message>
    </context>
    <context>
        <name>UserAccount</name>
        <message>
            <source>Add User Failed!</source>
            <translation>新增使用者失敗！</translation>
        </message>
        <message>
            <source>Add Group Failed!</source>
            <translation>新增群組失敗！</translation>
        </message>
        <message>
            <source>Modify User Failed!</source>
            <translation>修改使用者失敗！</translation>
        </message>
        <message>
            <source>Modify Group Failed!</source>
            <translation>修改群組失敗！</translation>
        </message>
        <message>
            <source>Modify Password Failed!</source>
            <translation>修改密碼失敗！</translation>
        </message>
        <message>
            <source>Delete User Failed!</source>
            <translation>刪除使用者失敗！</translation>
        </message>
        <message>
            <source>Delete Group Failed!</source>
            <translation>刪除群組失敗！</translation>
        </message>
        <message>
            <source>Unknown Error!</source>
            <translation>未知錯誤！</translation>
        </message>
        <message>
            <source>User added.</source>
            <translation>使用者已新增。</translation>
        </message>
        <message>
            <source>Group added.</source>
            <translation>群組已新增。</translation>
        </message>
        <message>
            <source>User changed.</source>
            <translation>使用者已修改。</translation>
        </message>
        <message>
            <source>Group changed.</source>
            <translation>群組已修改。</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>密碼已變更。</translation>
        </message>
        <message>
            <source>User deleted.</source>
            <translation>使用者已刪除。</translation>
        </message>
        <message>
            <source>Group deleted.</source>
            <translation>群組已刪除。</translation>
        </message>
        <message>
            <source>The user already exists.</source>
            <translation>使用者已存在。</translation>
        </message>
        <message>
            <source>The group already exists.</source>
            <translation>群組已存在。</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>使用者不存在。</translation>
        </message>
        <message>
            <source>Wrong password.</source>
            <translation>密碼錯誤。</translation>
        </message>
        <message>
            <source>This user is reserved.</source>
            <translation>此使用者為保留使用者。</translation>
        </message>
        <message>
            <source>This group still has users.</source>
            <translation>此群組仍有使用者。</translation>
        </message>
        <message>
            <source>The group does not exist.</source>
            <translation>群組不存在。</translation>
        </message>
    </context>
    <context>
        <name>cuartconfig</name>
        <message>
            <source>None</source>
            <translation>無</translation>
        </message>
        <message>
            <source>GPS</source>
            <translation>GPS</translation>
        </message>
        <message>
            <source>General</source>
            <translation>通用</translation>
        </message>
        <message>
            <source>Ranging</source>
            <translation>測距</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明傳輸</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>功能</translation>
        </message>
        <message>
            <source>Data Bits</source>
            <translation>資料位元</translation>
        </message>
        <message>
            <source>Stop Bits</source>
            <translation>停止位元</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>同位檢查</translation>
        </message>
        <message>
            <source>Baud Rate</source>
            <translation>鮑率</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>%1 is running</source>
            <translation>%1 正在執行</translation>
        </message>
        <message>
            <source>%1 cannot keep its data in %2: %3</source>
            <translation>%1 無法將資料儲存在 %2：%3</translation>
        </message>
        <message>
            <source>The lock file %1 cannot be written</source>
            <translation>無法寫入鎖定檔 %1</translation>
        </message>
    </context>
</TS>
