<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
            <translation>关闭</translation>
        </message>
        <message>
            <source>Age</source>
            <translation>年龄</translation>
        </message>
        <message>
            <source>20</source>
            <translation>20</translation>
        </message>
        <message>
            <source>FaceTip</source>
            <translation>人脸提示</translation>
        </message>
        <message>
            <source>Face Tip</source>
            <translation>人脸提示</translation>
        </message>
    </context>
    <context>
        <name>CAboutDialog</name>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Version:</source>
            <translation>版本：</translation>
        </message>
        <message>
            <source>Release Date:</source>
            <translation>发布日期：</translation>
        </message>
        <message>
            <source>Email:</source>
            <translation>邮箱：</translation>
        </message>
        <message>
            <source>Home Page:</source>
            <translation>主页：</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
    </context>
    <context>
        <name>CAddGroupDlg</name>
        <message>
            <source>Add Group</source>
            <translation>添加分组</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>保存并继续</translation>
        </message>
        <message>
            <source>Rename Group</source>
            <translation>重命名分组</translation>
        </message>
        <message>
            <source>Enter a group name</source>
            <translation>请输入分组名称</translation>
        </message>
        <message>
            <source>Enter a group name.</source>
            <translation>请输入分组名称。</translation>
        </message>
        <message>
            <source>A group name can have at most %1 characters.</source>
            <translation>分组名称最多%1个字符。</translation>
        </message>
        <message>
            <source>A group name cannot contain single quotes (').</source>
            <translation>分组名称不能包含单引号（'）。</translation>
        </message>
        <message>
            <source>A group with this name already exists.</source>
            <translation>已存在同名分组。</translation>
        </message>
        <message>
            <source>Group added.</source>
            <translation>分组已添加。</translation>
        </message>
    </context>
    <context>
        <name>CAddViewProjectDlg</name>
        <message>
            <source>Add View</source>
            <translation>添加视图</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Enter a view name</source>
            <translation>请输入视图名称</translation>
        </message>
        <message>
            <source>Enter a view name.</source>
            <translation>请输入视图名称。</translation>
        </message>
        <message>
            <source>A view name can have at most %1 characters.</source>
            <translation>视图名称最多%1个字符。</translation>
        </message>
        <message>
            <source>A view name cannot contain single quotes (').</source>
            <translation>视图名称不能包含单引号（'）。</translation>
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
            <translation>视频通道%1</translation>
        </message>
        <message>
            <source>IO Alarm Channel %1</source>
            <translation>IO报警通道%1</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigNewPlanWidget</name>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Describe</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <source>Linkage</source>
            <translation>联动</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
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
            <translation>保存</translation>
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
            <translation>布防/撤防</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Apply Failed!</source>
            <translation>应用失败！</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>报警配置</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已保存。</translation>
        </message>
    </context>
    <context>
        <name>CAlarmConfigWidget</name>
        <message>
            <source>Global Config</source>
            <translation>全局配置</translation>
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
            <translation>布防设置</translation>
        </message>
    </context>
    <context>
        <name>CAlarmDefinedUnit</name>
        <message>
            <source>Disarm</source>
            <translation>撤防</translation>
        </message>
        <message>
            <source>Arm</source>
            <translation>布防</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>视频丢失</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>IO报警</translation>
        </message>
        <message>
            <source>Alarm:%1</source>
            <translation>报警：%1</translation>
        </message>
    </context>
    <context>
        <name>CAlarmGlobalConfigWidget</name>
        <message>
            <source>Sound</source>
            <translation>声音</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>视频丢失</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>IO报警</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Apply Failed!</source>
            <translation>应用失败！</translation>
        </message>
        <message>
            <source>Select Sound File</source>
            <translation>选择声音文件</translation>
        </message>
        <message>
            <source>Sound File</source>
            <translation>声音文件</translation>
        </message>
        <message>
            <source>Pre-record:</source>
            <translation>预录：</translation>
        </message>
        <message>
            <source>Start recording when an alarm occurs</source>
            <translation>报警发生时开始录像</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已保存。</translation>
        </message>
        <message>
            <source>No sound device (%1): the alarm sound cannot be heard.</source>
            <translation>没有声音设备（%1）：无法听到报警声音。</translation>
        </message>
        <message>
            <source>The sound file %1 cannot be played.</source>
            <translation>无法播放声音文件%1。</translation>
        </message>
    </context>
    <context>
        <name>CAlarmIOConfig</name>
        <message>
            <source>Alarm Input</source>
            <translation>报警输入</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>报警输出</translation>
        </message>
    </context>
    <context>
        <name>CAlarmInfoWidget</name>
        <message>
            <source>Clear List</source>
            <translation>清空列表</translation>
        </message>
        <message>
            <source>Unhandled/All</source>
            <translation>未处理/全部</translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>日志数量</translation>
        </message>
        <message>
            <source>The list holds unprocessed alarms (%1 of %2). Clear it anyway?</source>
            <translation>列表中有未处理的报警（共 %2 条，其中 %1 条未处理）。仍要清空吗？</translation>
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
            <translation>启用</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Local Alarm</source>
            <translation>本地报警</translation>
        </message>
        <message>
            <source>IPC Alarm</source>
            <translation>IPC报警</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>报警类型</translation>
        </message>
        <message>
            <source>Normally Closed</source>
            <translation>常闭</translation>
        </message>
        <message>
            <source>Normally Open</source>
            <translation>常开</translation>
        </message>
        <message>
            <source>Alarm Inputs</source>
            <translation>报警输入配置</translation>
        </message>
    </context>
    <context>
        <name>CAlarmLinkPanel</name>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Link Config</source>
            <translation>联动配置</translation>
        </message>
        <message>
            <source>Link List</source>
            <translation>联动列表</translation>
        </message>
        <message>
            <source>Link Device</source>
            <translation>联动设备</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>报警类型</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Preset Point</source>
            <translation>预置点</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>停留时间</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>IO报警</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>视频丢失</translation>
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
            <translation>自动</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手动</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Alarm Mode</source>
            <translation>报警模式</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关闭</translation>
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
            <translation>确定</translation>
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
            <translation>报警时间表</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>开始时间晚于结束时间。</translation>
        </message>
    </context>
    <context>
        <name>CAlarmPromptConfig</name>
        <message>
            <source>Camera Masking:</source>
            <translation>视频遮挡：</translation>
        </message>
        <message>
            <source>Camera Masking File</source>
            <translation>视频遮挡声音文件</translation>
        </message>
        <message>
            <source>Motion Detect:</source>
            <translation>移动侦测：</translation>
        </message>
        <message>
            <source>Motion Detect File</source>
            <translation>移动侦测声音文件</translation>
        </message>
        <message>
            <source>Video Loss:</source>
            <translation>视频丢失：</translation>
        </message>
        <message>
            <source>Video Loss File</source>
            <translation>视频丢失声音文件</translation>
        </message>
        <message>
            <source>Disk Full:</source>
            <translation>硬盘满：</translation>
        </message>
        <message>
            <source>Disk Full File</source>
            <translation>硬盘满声音文件</translation>
        </message>
        <message>
            <source>Disk Error:</source>
            <translation>硬盘错误：</translation>
        </message>
        <message>
            <source>Disk Error File</source>
            <translation>硬盘错误声音文件</translation>
        </message>
        <message>
            <source>External:</source>
            <translation>外部报警：</translation>
        </message>
        <message>
            <source>External File</source>
            <translation>外部报警声音文件</translation>
        </message>
        <message>
            <source>Link video type:</source>
            <translation>联动视频类型：</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Sub Stream</source>
            <translation>子码流</translation>
        </message>
        <message>
            <source>Open Video</source>
            <translation>打开视频</translation>
        </message>
        <message>
            <source>Loop Play</source>
            <translation>循环播放</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Listen</source>
            <translation>试听</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>打开文件</translation>
        </message>
    </context>
    <context>
        <name>CAppVersionInfo</name>
        <message>
            <source>The updater AppUpdate is not installed beside the program</source>
            <translation>程序目录下未安装升级程序 AppUpdate</translation>
        </message>
    </context>
    <context>
        <name>CAreaSelect</name>
        <message>
            <source>Area Selection Setting</source>
            <translation>区域选择设置</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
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
            <translation>浏览</translation>
        </message>
        <message>
            <source>Database Backup</source>
            <translation>数据库备份</translation>
        </message>
        <message>
            <source>Backup data path:</source>
            <translation>备份数据路径：</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>备份</translation>
        </message>
        <message>
            <source>Recovery data path:</source>
            <translation>恢复数据路径：</translation>
        </message>
        <message>
            <source>Recovery</source>
            <translation>恢复</translation>
        </message>
        <message>
            <source>Record Backup</source>
            <translation>录像备份</translation>
        </message>
        <message>
            <source>Look up File</source>
            <translation>查找文件</translation>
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
            <translation>缺少恢复程序！</translation>
        </message>
        <message>
            <source>Directory does not exist</source>
            <translation>目录不存在</translation>
        </message>
        <message>
            <source>The user data folder is not valid</source>
            <translation>用户数据文件夹无效</translation>
        </message>
        <message>
            <source>The backup folder does not exist</source>
            <translation>备份文件夹不存在</translation>
        </message>
        <message>
            <source>No backup data in this folder</source>
            <translation>此文件夹中没有备份数据</translation>
        </message>
        <message>
            <source>The backup file %1 is damaged</source>
            <translation>备份文件 %1 已损坏</translation>
        </message>
        <message>
            <source>The program did not end</source>
            <translation>程序未结束</translation>
        </message>
        <message>
            <source>%1 could not be written</source>
            <translation>无法写入 %1</translation>
        </message>
        <message>
            <source>Data recovery failed, nothing was changed: %1</source>
            <translation>数据恢复失败，未做任何更改：%1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Conversion failed! %1</source>
            <translation>转换失败！%1</translation>
        </message>
        <message>
            <source>Conversion done: %1</source>
            <translation>转换完成：%1</translation>
        </message>
        <message>
            <source>Conversion failed! The file %1 cannot be read.</source>
            <translation>转换失败！无法读取文件 %1。</translation>
        </message>
        <message>
            <source>Conversion of %1 failed!</source>
            <translation>%1 转换失败！</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>AVI file folder:</source>
            <translation>AVI文件保存路径：</translation>
        </message>
        <message>
            <source>Convert H.264 to AVI</source>
            <translation>H.264转AVI</translation>
        </message>
        <message>
            <source>A path cannot contain single quotes (').</source>
            <translation>路径不能包含单引号（'）。</translation>
        </message>
        <message>
            <source>Choose Folder</source>
            <translation>选择文件夹</translation>
        </message>
        <message>
            <source>Select a file path.</source>
            <translation>请选择文件路径。</translation>
        </message>
        <message>
            <source>The backup folder cannot be the user data folder.</source>
            <translation>备份文件夹不能是用户数据文件夹。</translation>
        </message>
        <message>
            <source>Backup failed. %1</source>
            <translation>备份失败。%1</translation>
        </message>
        <message>
            <source>Backup failed: %1 could not be written to %2.</source>
            <translation>备份失败：无法将 %1 写入 %2。</translation>
        </message>
        <message>
            <source>Select a recording file in H.264 format.</source>
            <translation>请选择H.264格式的录像文件。</translation>
        </message>
        <message>
            <source>The backup in %1 holds this user's devices, settings, logs, views, tours and maps.
It does not hold the local users, the remembered login, or the recordings, snapshots and downloads.</source>
            <translation>%1 中的备份包含此用户的设备、设置、日志、视图、轮巡和地图。
备份不包含本地用户和记住的登录信息，也不包含录像、图片和下载的文件。</translation>
        </message>
        <message>
            <source>Recovery puts back this user's devices, settings, record plans, views, tours and maps from %1.
The client log, the local recordings (those made since the backup too), the local users and the remembered login stay as they are.
Restoring the data restarts the program. Restart it now?</source>
            <translation>恢复会从 %1 取回此用户的设备、设置、录像计划、视图、轮巡和地图。
客户端日志、本地录像（包括备份之后录制的）、本地用户和记住的登录信息保持不变。
恢复数据需要重启程序。是否立即重启？</translation>
        </message>
        <message>
            <source>Data recovered from %1; the client log, the local recordings, the local users and the remembered login stay as they were</source>
            <translation>已从 %1 恢复数据；客户端日志、本地录像、本地用户和记住的登录信息保持不变</translation>
        </message>
        <message>
            <source>Data recovered from %1; the client settings (the backup holds none), the client log, the local recordings, the local users and the remembered login stay as they were</source>
            <translation>已从 %1 恢复数据；客户端设置（备份中没有客户端设置）、客户端日志、本地录像、本地用户和记住的登录信息保持不变</translation>
        </message>
        <message>
            <source>H.264 recording file:</source>
            <translation>H.264录像文件：</translation>
        </message>
        <message>
            <source>H.264 Recordings</source>
            <translation>H.264录像文件</translation>
        </message>
        <message>
            <source>Data Recovery</source>
            <translation>数据恢复</translation>
        </message>
        <message>
            <source>, </source>
            <translation>、</translation>
        </message>
        <message>
            <source>Record disks of the backup that this account cannot write were not taken: %1. No record disk is set: choose one in Record Settings.</source>
            <translation>备份中本账户无法写入的录像磁盘未被采用：%1。未设置录像磁盘：请在“录像设置”中选择。</translation>
        </message>
        <message>
            <source>Record disks of the backup that this account cannot write were not taken: %1. Record disks in use: %2.</source>
            <translation>备份中本账户无法写入的录像磁盘未被采用：%1。正在使用的录像磁盘：%2。</translation>
        </message>
    </context>
    <context>
        <name>CBatchUpgradeWidget</name>
        <message>
            <source>Upgrade File</source>
            <translation>升级文件</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>(The default selection, online devices)</source>
            <translation>(默认选择在线设备)</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>升级</translation>
        </message>
        <message>
            <source>Upgrade Failed</source>
            <translation>升级失败</translation>
        </message>
        <message>
            <source>Start Upgrade</source>
            <translation>开始升级</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>下载中</translation>
        </message>
        <message>
            <source>Upgrading</source>
            <translation>升级中</translation>
        </message>
        <message>
            <source>The upgrade file path is too long!</source>
            <translation>升级文件路径过长！</translation>
        </message>
        <message>
            <source>Bin (*.bin)</source>
            <translation>Bin (*.bin)</translation>
        </message>
        <message>
            <source>Please select one upgrade file</source>
            <translation>请选择一个升级文件</translation>
        </message>
        <message>
            <source>Please select one device</source>
            <translation>请选择一个设备</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Note: during the upgrade, do not change, remove or restart the device!</source>
            <translation>注意：升级期间请勿修改、删除或重启设备！</translation>
        </message>
        <message>
            <source>All IP Cameras</source>
            <translation>全部IPC</translation>
        </message>
        <message>
            <source>All DVRs</source>
            <translation>全部DVR</translation>
        </message>
        <message>
            <source>All NVRs</source>
            <translation>全部NVR</translation>
        </message>
        <message>
            <source>Upgraded</source>
            <translation>已升级</translation>
        </message>
        <message>
            <source>Sending data</source>
            <translation>发送数据</translation>
        </message>
        <message>
            <source>Device %1: %2</source>
            <translation>设备 %1：%2</translation>
        </message>
        <message>
            <source>Batch Upgrade</source>
            <translation>批量升级</translation>
        </message>
    </context>
    <context>
        <name>CBottomWidget</name>
        <message>
            <source>User:</source>
            <translation>用户：</translation>
        </message>
        <message>
            <source>admin</source>
            <translation>admin</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>时间：</translation>
        </message>
        <message>
            <source>2014/12/20  12:00:00</source>
            <translation>2014/12/20  12:00:00</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>状态栏</translation>
        </message>
    </context>
    <context>
        <name>CCameraParamConfig</name>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>Multicolor</source>
            <translation>彩色</translation>
        </message>
        <message>
            <source>Indoor</source>
            <translation>室内</translation>
        </message>
        <message>
            <source>Outdoor</source>
            <translation>室外</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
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
            <translation>强</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>关</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>开</translation>
        </message>
        <message>
            <source>Wall</source>
            <translation>壁挂</translation>
        </message>
        <message>
            <source>Backlight</source>
            <translation>背光补偿</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>镜像</translation>
        </message>
        <message>
            <source>Auto Iris</source>
            <translation>自动光圈</translation>
        </message>
        <message>
            <source>Flip</source>
            <translation>翻转</translation>
        </message>
        <message>
            <source>IR Swap</source>
            <translation>红外切换</translation>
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
            <translation>时间</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>毫秒</translation>
        </message>
        <message>
            <source>Clear Fog</source>
            <translation>去雾</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>等级</translation>
        </message>
        <message>
            <source>Day/Night Mode</source>
            <translation>日夜模式</translation>
        </message>
        <message>
            <source>Scene Mode</source>
            <translation>场景模式</translation>
        </message>
        <message>
            <source>Video Profile</source>
            <translation>视频配置</translation>
        </message>
        <message>
            <source>Slow shutter</source>
            <translation>慢快门</translation>
        </message>
        <message>
            <source>Day NT Level</source>
            <translation>白天降噪等级</translation>
        </message>
        <message>
            <source>Night NT Level</source>
            <translation>夜晚降噪等级</translation>
        </message>
        <message>
            <source>AGC</source>
            <translation>自动增益</translation>
        </message>
        <message>
            <source>Upper</source>
            <translation>上限</translation>
        </message>
        <message>
            <source>Wide Dynamic</source>
            <translation>宽动态</translation>
        </message>
        <message>
            <source>AE Reference</source>
            <translation>曝光参考值</translation>
        </message>
        <message>
            <source>(Default 50)</source>
            <translation>(默认50)</translation>
        </message>
        <message>
            <source>DNC Threshold</source>
            <translation>日夜转换阈值</translation>
        </message>
        <message>
            <source>AE Sensitivity</source>
            <translation>曝光灵敏度</translation>
        </message>
        <message>
            <source>Black and White</source>
            <translation>黑白</translation>
        </message>
        <message>
            <source>Sync Switch</source>
            <translation>同步切换</translation>
        </message>
        <message>
            <source>Auto Switch</source>
            <translation>自动切换</translation>
        </message>
        <message>
            <source>Manual %1</source>
            <translation>手动 %1</translation>
        </message>
        <message>
            <source>Style 1</source>
            <translation>风格1</translation>
        </message>
        <message>
            <source>Style 2</source>
            <translation>风格2</translation>
        </message>
        <message>
            <source>Style 3</source>
            <translation>风格3</translation>
        </message>
        <message>
            <source>Ceiling</source>
            <translation>吸顶</translation>
        </message>
        <message>
            <source>Desk</source>
            <translation>桌面</translation>
        </message>
        <message>
            <source>Fisheye Scene</source>
            <translation>鱼眼场景</translation>
        </message>
        <message>
            <source>Fisheye Mount</source>
            <translation>鱼眼应用</translation>
        </message>
        <message>
            <source>IR-Cut Filter</source>
            <translation>IR-CUT滤光片</translation>
        </message>
        <message>
            <source>Anti-flicker</source>
            <translation>防闪烁</translation>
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
            <translation>设备：</translation>
        </message>
        <message>
            <source>Channel:</source>
            <translation>通道：</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>时间：</translation>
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
            <translation>保存路径：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Daily maintenance</source>
            <translation>日常维护</translation>
        </message>
        <message>
            <source>Open Directory</source>
            <translation>打开目录</translation>
        </message>
        <message>
            <source>Snapshot Information</source>
            <translation>抓图信息</translation>
        </message>
    </context>
    <context>
        <name>CChannelManagerConfig</name>
        <message>
            <source>Digital Channel</source>
            <translation>数字通道</translation>
        </message>
        <message>
            <source>Channel Status</source>
            <translation>通道状态</translation>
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
            <translation>虚拟通道</translation>
        </message>
        <message>
            <source>Network Channels</source>
            <translation>网络通道</translation>
        </message>
        <message>
            <source>Max. Playback Channels</source>
            <translation>最大回放路数</translation>
        </message>
        <message>
            <source>Default Playback Channels</source>
            <translation>默认回放路数</translation>
        </message>
    </context>
    <context>
        <name>CChannelNameSet</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The channel name is too long!</source>
            <translation>通道名称过长！</translation>
        </message>
        <message>
            <source>Channel Name %1</source>
            <translation>通道名称%1</translation>
        </message>
        <message>
            <source>Channel Name Setting</source>
            <translation>通道名称设置</translation>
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
            <translation>色调</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>对比度</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>饱和度</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重置</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>恢复默认</translation>
        </message>
    </context>
    <context>
        <name>CColorControlWidget</name>
        <message>
            <source>Video Color</source>
            <translation>视频颜色</translation>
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
            <translation>云</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>邮件</translation>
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
            <translation>系统</translation>
        </message>
        <message>
            <source>Encode</source>
            <translation>编码</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>云台</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>摄像机</translation>
        </message>
        <message>
            <source>Exception</source>
            <translation>异常</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Video Loss Detect</source>
            <translation>视频丢失检测</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>UART</source>
            <translation>串口</translation>
        </message>
        <message>
            <source>PPPoE</source>
            <translation>PPPoE</translation>
        </message>
        <message>
            <source>Could not read the %1 settings: %2</source>
            <translation>无法读取%1配置：%2</translation>
        </message>
        <message>
            <source>Could not read the settings: %1</source>
            <translation>无法读取配置：%1</translation>
        </message>
        <message>
            <source>The time must be greater than 0 seconds.</source>
            <translation>时间必须大于0秒。</translation>
        </message>
        <message>
            <source>Saving the %1 settings: %2</source>
            <translation>保存%1配置：%2</translation>
        </message>
        <message>
            <source>Saving the settings: %1</source>
            <translation>保存配置：%1</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>自动维护</translation>
        </message>
        <message>
            <source>This device has no such settings.</source>
            <translation>此设备没有这类配置。</translation>
        </message>
    </context>
    <context>
        <name>CConfigTabWindow</name>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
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
            <translation>夏令时设置</translation>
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
            <translation>第一个</translation>
        </message>
        <message>
            <source>Second</source>
            <translation>第二个</translation>
        </message>
        <message>
            <source>Third</source>
            <translation>第三个</translation>
        </message>
        <message>
            <source>Fourth</source>
            <translation>第四个</translation>
        </message>
        <message>
            <source>Last</source>
            <translation>最后一个</translation>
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
            <translation>开始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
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
            <translation>解码器</translation>
        </message>
        <message>
            <source>Cameras</source>
            <translation>摄像机</translation>
        </message>
        <message>
            <source>Scheme</source>
            <translation>方案</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>New Scheme</source>
            <translation>新建方案</translation>
        </message>
        <message>
            <source>Scheme Name:</source>
            <translation>方案名称：</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>New Scheme %1</source>
            <translation>新方案%1</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>不保存</translation>
        </message>
        <message>
            <source>Delete the scheme "%1"?</source>
            <translation>删除方案“%1”？</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>The current scheme has not been saved. Save it?</source>
            <translation>当前方案尚未保存。是否保存？</translation>
        </message>
    </context>
    <context>
        <name>CDecoderDisplayBox</name>
        <message>
            <source>Analog Channel</source>
            <translation>模拟通道</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>未配置</translation>
        </message>
        <message>
            <source>Tour Configured</source>
            <translation>已配置轮巡</translation>
        </message>
        <message>
            <source>This channel is an analog channel.</source>
            <translation>该通道为模拟通道。</translation>
        </message>
        <message>
            <source>Sync Window Mode</source>
            <translation>同步窗口模式</translation>
        </message>
        <message>
            <source>The device no longer exists. Delete this scheme and add the device again.</source>
            <translation>设备不存在。请删除此方案并重新添加设备。</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>未启用</translation>
        </message>
        <message>
            <source>Could not read the digital channel settings.</source>
            <translation>无法读取数字通道配置。</translation>
        </message>
        <message>
            <source>Could not set the channel. Check that the channel exists.</source>
            <translation>无法设置通道。请检查通道是否存在。</translation>
        </message>
        <message>
            <source>Could not set the channel.</source>
            <translation>无法设置通道。</translation>
        </message>
        <message>
            <source>The device is offline.</source>
            <translation>设备离线。</translation>
        </message>
        <message>
            <source>A digital channel cannot be set.</source>
            <translation>数字通道无法设置。</translation>
        </message>
        <message>
            <source>The configuration failed. The device may not support this split.</source>
            <translation>配置失败。设备可能不支持此分屏。</translation>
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
            <translation>双击查看消息</translation>
        </message>
        <message>
            <source>Show alarm tip</source>
            <translation>显示报警提示</translation>
        </message>
        <message>
            <source>Hide alarm tip</source>
            <translation>隐藏报警提示</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隐藏</translation>
        </message>
    </context>
    <context>
        <name>CDeviceConfigPanel</name>
        <message>
            <source>General Config</source>
            <translation>常规配置</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>报警配置</translation>
        </message>
        <message>
            <source>Storage Config</source>
            <translation>存储配置</translation>
        </message>
        <message>
            <source>System Config</source>
            <translation>系统配置</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>网络</translation>
        </message>
        <message>
            <source>Encode Config</source>
            <translation>编码配置</translation>
        </message>
        <message>
            <source>Camera Param</source>
            <translation>摄像机参数</translation>
        </message>
        <message>
            <source>Overlay</source>
            <translation>叠加</translation>
        </message>
        <message>
            <source>PTZ Config</source>
            <translation>云台配置</translation>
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
            <translation>版本信息</translation>
        </message>
        <message>
            <source>Abnormality</source>
            <translation>异常</translation>
        </message>
        <message>
            <source>Exception Handling</source>
            <translation>异常处理</translation>
        </message>
        <message>
            <source>Video Detect</source>
            <translation>视频侦测</translation>
        </message>
        <message>
            <source>Alarm Input</source>
            <translation>报警输入</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>报警输出</translation>
        </message>
        <message>
            <source>Disk Manager</source>
            <translation>硬盘管理</translation>
        </message>
        <message>
            <source>Record Config</source>
            <translation>录像配置</translation>
        </message>
        <message>
            <source>Snap Config</source>
            <translation>抓图配置</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>The channel name is too long.</source>
            <translation>通道名称过长。</translation>
        </message>
        <message>
            <source>Settings saved. They take effect after the device restarts. Restart now?</source>
            <translation>配置已保存，重启设备后生效。是否立即重启？</translation>
        </message>
        <message>
            <source>Defaults restored. They take effect after the device restarts. Restart now?</source>
            <translation>已恢复默认配置，重启设备后生效。是否立即重启？</translation>
        </message>
    </context>
    <context>
        <name>CDeviceEditDlg</name>
        <message>
            <source>Add Device</source>
            <translation>添加设备</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>设备名称：</translation>
        </message>
        <message>
            <source>Group:</source>
            <translation>分组：</translation>
        </message>
        <message>
            <source>Login Type:</source>
            <translation>登录类型：</translation>
        </message>
        <message>
            <source>IP/Domain:</source>
            <translation>IP/域名：</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>端口：</translation>
        </message>
        <message>
            <source>UUID</source>
            <translation>UUID</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>Vendor:</source>
            <translation>厂商：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>IP/Domain</source>
            <translation>IP/域名</translation>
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
            <translation>已达到1000台设备的上限！</translation>
        </message>
        <message>
            <source>Edit Device</source>
            <translation>编辑设备</translation>
        </message>
        <message>
            <source>Wrong serial format!</source>
            <translation>序列号格式错误！</translation>
        </message>
        <message>
            <source>User Name:</source>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>保存并继续</translation>
        </message>
        <message>
            <source>ONVIF</source>
            <translation>ONVIF</translation>
        </message>
        <message>
            <source>Enter a device name.</source>
            <translation>请输入设备名称。</translation>
        </message>
        <message>
            <source>A device name can have at most %1 characters.</source>
            <translation>设备名称最多%1个字符。</translation>
        </message>
        <message>
            <source>The device already exists.</source>
            <translation>设备已存在。</translation>
        </message>
        <message>
            <source>Enter an IP address or domain.</source>
            <translation>请输入IP地址或域名。</translation>
        </message>
        <message>
            <source>Enter the UUID.</source>
            <translation>请输入UUID。</translation>
        </message>
        <message>
            <source>Enter a user name.</source>
            <translation>请输入用户名。</translation>
        </message>
        <message>
            <source>Could not read the device information.</source>
            <translation>无法读取设备信息。</translation>
        </message>
        <message>
            <source>The port must be from 1 to 65535.</source>
            <translation>端口必须为1到65535。</translation>
        </message>
    </context>
    <context>
        <name>CDeviceManagerWidget</name>
        <message>
            <source>Device Manage</source>
            <translation>设备管理</translation>
        </message>
        <message>
            <source>The following devices have been found:</source>
            <translation>发现以下设备：</translation>
        </message>
        <message>
            <source>Search Again</source>
            <translation>重新搜索</translation>
        </message>
        <message>
            <source>Refresh Signal</source>
            <translation>刷新信号</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>The following devices have been added:</source>
            <translation>已添加以下设备：</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>添加分组</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Every device that answered the search on the local network is added already.</source>
            <translation>局域网内响应搜索的设备都已添加。</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>No new device answered the search on the local network (devices added already are not listed). Check that the devices are on and connected, press "Search Again", or add a device by its address with "Add Manually".</source>
            <translation>局域网内没有新的设备响应搜索（已添加的设备不会列出）。请检查设备是否已开机并已连接，然后点击“重新搜索”，或通过“手动添加”按地址添加设备。</translation>
        </message>
        <message>
            <source>Show devices already added</source>
            <translation>显示已添加的设备</translation>
        </message>
        <message>
            <source>Change the IP address automatically to log in to the device</source>
            <translation>为登录设备，自动修改IP</translation>
        </message>
        <message>
            <source>Add Manually</source>
            <translation>手动添加</translation>
        </message>
        <message>
            <source>The device has been added to My Cloud.</source>
            <translation>设备已添加到我的云。</translation>
        </message>
        <message>
            <source>Select an item on the left.</source>
            <translation>请在左侧选择一项。</translation>
        </message>
        <message>
            <source>Remove these devices: %1?</source>
            <translation>删除这些设备：%1？</translation>
        </message>
        <message>
            <source>Could not remove the device. Try again.</source>
            <translation>无法删除设备，请重试。</translation>
        </message>
        <message>
            <source>Select an item on the right.</source>
            <translation>请在右侧选择一项。</translation>
        </message>
    </context>
    <context>
        <name>CDeviceTree</name>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Reboot Device</source>
            <translation>重启设备</translation>
        </message>
        <message>
            <source>Talk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>Config</source>
            <translation>配置</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Open All by Main Stream</source>
            <translation>全部以主码流打开</translation>
        </message>
        <message>
            <source>Close All Channels</source>
            <translation>关闭所有通道</translation>
        </message>
        <message>
            <source>Sync the Time of All Devices</source>
            <translation>同步所有设备的系统时间</translation>
        </message>
        <message>
            <source>Sync System Time</source>
            <translation>同步系统时间</translation>
        </message>
        <message>
            <source>Open All by Extra Stream</source>
            <translation>全部以辅码流打开</translation>
        </message>
    </context>
    <context>
        <name>CDeviceTreeWidget</name>
        <message>
            <source>Devices</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>View</source>
            <translation>视图</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Select one or more channels.</source>
            <translation>请选择一个或多个通道。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Remove the view "%1"?</source>
            <translation>删除视图“%1”？</translation>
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
            <translation>还原</translation>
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
            <translation>启用</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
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
            <translation>关闭</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Single</source>
            <translation>单连接</translation>
        </message>
        <message>
            <source>Multiple</source>
            <translation>多连接</translation>
        </message>
        <message>
            <source>Digital Channel</source>
            <translation>数字通道</translation>
        </message>
        <message>
            <source>Digital Channels</source>
            <translation>数字通道配置</translation>
        </message>
        <message>
            <source>Time Sync</source>
            <translation>时间同步</translation>
        </message>
        <message>
            <source>Link Mode</source>
            <translation>连接模式</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>停留时间</translation>
        </message>
        <message>
            <source>Configurations</source>
            <translation>配置列表</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>配置名称</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>远程通道</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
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
            <translation>启用</translation>
        </message>
        <message>
            <source>Sync</source>
            <translation>同步</translation>
        </message>
        <message>
            <source>UTC Date</source>
            <translation>UTC日期</translation>
        </message>
        <message>
            <source>Local Time</source>
            <translation>本地时间</translation>
        </message>
        <message>
            <source>Zone Time</source>
            <translation>时区时间</translation>
        </message>
        <message>
            <source>Decode</source>
            <translation>解码</translation>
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
            <translation>序号</translation>
        </message>
        <message>
            <source>Config Name</source>
            <translation>配置名称</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>设备类型</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP地址</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>远程通道</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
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
            <translation>轮巡时间</translation>
        </message>
        <message>
            <source>Network Configurations</source>
            <translation>网络配置列表</translation>
        </message>
        <message>
            <source>Single Link</source>
            <translation>单连接</translation>
        </message>
        <message>
            <source>Multiple Links</source>
            <translation>多连接</translation>
        </message>
        <message>
            <source>Real Time %1</source>
            <translation>实时优先%1</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>均衡</translation>
        </message>
        <message>
            <source>Fluency %1</source>
            <translation>流畅优先%1</translation>
        </message>
    </context>
    <context>
        <name>CDigitalChannelStatusConfig</name>
        <message>
            <source>Offline</source>
            <translation>离线</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Max Resolution</source>
            <translation>最大分辨率</translation>
        </message>
        <message>
            <source>Current Resolution</source>
            <translation>当前分辨率</translation>
        </message>
        <message>
            <source>Connect Status</source>
            <translation>连接状态</translation>
        </message>
        <message>
            <source>Too Many Connections</source>
            <translation>超过最大连接数</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>未配置</translation>
        </message>
        <message>
            <source>Not Logged In</source>
            <translation>未登录</translation>
        </message>
        <message>
            <source>Not Connected</source>
            <translation>未连接</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Local IP Forbidden</source>
            <translation>禁止本机IP</translation>
        </message>
        <message>
            <source>Login Failed</source>
            <translation>登录失败</translation>
        </message>
    </context>
    <context>
        <name>CDiskConfig</name>
        <message>
            <source>Read Only</source>
            <translation>只读</translation>
        </message>
        <message>
            <source>Redundant</source>
            <translation>冗余</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>R/W Disk</source>
            <translation>读写盘</translation>
        </message>
        <message>
            <source>Snapshot Disk</source>
            <translation>抓图盘</translation>
        </message>
        <message>
            <source>Read Only Disk</source>
            <translation>只读盘</translation>
        </message>
        <message>
            <source>Redundant Disk</source>
            <translation>冗余盘</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>格式化</translation>
        </message>
        <message>
            <source>Recover</source>
            <translation>恢复</translation>
        </message>
        <message>
            <source>Partition</source>
            <translation>分区</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Total Size</source>
            <translation>总容量</translation>
        </message>
        <message>
            <source>Free Size</source>
            <translation>剩余容量</translation>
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
            <translation>错误</translation>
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
            <translation>超时</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>保存配置失败！</translation>
        </message>
        <message>
            <source>Record Start Time</source>
            <translation>录像开始时间</translation>
        </message>
        <message>
            <source>Record End Time</source>
            <translation>录像结束时间</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>没有权限。</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>读写</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Select a storage device.</source>
            <translation>请选择一个存储设备。</translation>
        </message>
        <message>
            <source>The storage device becomes a working disk for reading and writing. Continue?</source>
            <translation>存储设备将设为工作盘，可读可写。是否继续？</translation>
        </message>
        <message>
            <source>The storage device becomes a snapshot disk and keeps snapshots only. Continue?</source>
            <translation>存储设备将设为抓图盘，仅存储抓图图片。是否继续？</translation>
        </message>
        <message>
            <source>The storage device becomes read-only; no recording on it is overwritten. Continue?</source>
            <translation>存储设备将设为只读，其中的录像都不会被覆盖。是否继续？</translation>
        </message>
        <message>
            <source>The storage device becomes a redundant disk and keeps redundant recordings only. Continue?</source>
            <translation>存储设备将设为冗余盘，仅存储冗余录像。是否继续？</translation>
        </message>
        <message>
            <source>This erases all recordings on the storage device. Continue?</source>
            <translation>此操作将清除存储设备中的所有录像。是否继续？</translation>
        </message>
        <message>
            <source>A read-only disk cannot be partitioned.</source>
            <translation>只读盘不能分区。</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>已保存</translation>
        </message>
        <message>
            <source>Partitioned. Restart the device to apply.</source>
            <translation>分区完成。重启设备后生效。</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已保存。</translation>
        </message>
        <message>
            <source>Formatting finished.</source>
            <translation>格式化完成。</translation>
        </message>
        <message>
            <source>This clears the error state of the storage device, which is then used again. Continue?</source>
            <translation>这将清除存储设备的错误状态，之后该设备将重新被使用。是否继续？</translation>
        </message>
        <message>
            <source>The disk is split into a record partition of %1 MB and a snapshot partition of %2 MB. Everything stored on it is erased. Continue?</source>
            <translation>磁盘将分为%1 MB的录像分区和%2 MB的抓图分区，其上存储的所有内容都将被清除。是否继续？</translation>
        </message>
        <message>
            <source>The disk becomes one record partition of %1 MB. Everything stored on it is erased. Continue?</source>
            <translation>磁盘将成为一个%1 MB的录像分区，其上存储的所有内容都将被清除。是否继续？</translation>
        </message>
    </context>
    <context>
        <name>CDiskPartitionWidget</name>
        <message>
            <source>Record Partition</source>
            <translation>录像分区</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Partition</source>
            <translation>分区</translation>
        </message>
        <message>
            <source>Snapshot Partition</source>
            <translation>抓图分区</translation>
        </message>
        <message>
            <source>MB</source>
            <translation>MB</translation>
        </message>
        <message>
            <source>The record partition must be at least %1 MB.</source>
            <translation>录像分区不能小于%1 MB。</translation>
        </message>
        <message>
            <source>The snapshot partition must be 0 MB (none) or at least %1 MB.</source>
            <translation>抓图分区必须为0 MB（不设）或不小于%1 MB。</translation>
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
            <translation>关闭所有视频</translation>
        </message>
        <message>
            <source>Digital Zoom</source>
            <translation>电子放大</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>No sound device (%1): the sound of this window cannot be heard</source>
            <translation>没有声音设备（%1）：无法听到此窗口的声音</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>没有权限。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>No disk has been set up yet. Set one up now?</source>
            <translation>尚未设置硬盘，是否前往设置？</translation>
        </message>
        <message>
            <source>Press Esc to exit full screen</source>
            <translation>按'ESC'键退出全屏</translation>
        </message>
        <message>
            <source>Window %1 records by its record plan.
Stopping the recording switches the plan of window %2 off: it records by plan again only when "Enable Record" is ticked for window %2 in Record Settings.
Stop the recording?</source>
            <translation>窗口 %1 正在按录像计划录像。
停止录像将关闭窗口 %2 的录像计划：只有在“录像设置”中为窗口 %2 勾选“启用录像”后，它才会再次按计划录像。
要停止录像吗？</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>停止录像</translation>
        </message>
    </context>
    <context>
        <name>CDownloadByTimeDialog</name>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>The begin time should be earlier than the end time!</source>
            <translation>开始时间应早于结束时间！</translation>
        </message>
        <message>
            <source>Download by Time</source>
            <translation>按时间下载</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>开始时间：</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>结束时间：</translation>
        </message>
    </context>
    <context>
        <name>CDownloadByTimeFinishedDialog</name>
        <message>
            <source>Continue download</source>
            <translation>继续下载</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Download Finished</source>
            <translation>下载完成</translation>
        </message>
        <message>
            <source>Open Folder</source>
            <translation>打开文件路径</translation>
        </message>
    </context>
    <context>
        <name>CEMapView</name>
        <message>
            <source>Add Map</source>
            <translation>添加地图</translation>
        </message>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Remove the map "%1" and everything placed on it?</source>
            <translation>删除地图“%1”及其上放置的全部内容？</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>Devices can be dragged only in edit mode.</source>
            <translation>非编辑模式下不允许拖放设备</translation>
        </message>
        <message>
            <source>Enter Edit Mode</source>
            <translation>进入编辑模式</translation>
        </message>
        <message>
            <source>Leave Edit Mode</source>
            <translation>退出编辑模式</translation>
        </message>
        <message>
            <source>This channel is already on a map.</source>
            <translation>该通道已在地图上。</translation>
        </message>
    </context>
    <context>
        <name>CEMapWidget</name>
        <message>
            <source>Maps</source>
            <translation>地图</translation>
        </message>
        <message>
            <source>All Channels</source>
            <translation>所有通道</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Add Map</source>
            <translation>添加地图</translation>
        </message>
        <message>
            <source>E-Map</source>
            <translation>电子地图</translation>
        </message>
        <message>
            <source>Invalid file name, or the file already exists.</source>
            <translation>文件名无效，或文件已存在。</translation>
        </message>
    </context>
    <context>
        <name>CEditMapSources</name>
        <message>
            <source>Picture</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Add Map</source>
            <translation>添加地图</translation>
        </message>
        <message>
            <source>Choose a picture file.</source>
            <translation>请选择图片文件。</translation>
        </message>
        <message>
            <source>Enter a picture name.</source>
            <translation>请输入图片名称。</translation>
        </message>
    </context>
    <context>
        <name>CEncodeConfig</name>
        <message>
            <source>Media</source>
            <translation>媒体</translation>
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
            <translation>较差</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Better</source>
            <translation>较好</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>最好</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <source>Compression</source>
            <translation>压缩</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>分辨率</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>画质</translation>
        </message>
        <message>
            <source>FPS</source>
            <translation>帧率</translation>
        </message>
        <message>
            <source>Stream Control</source>
            <translation>码流控制</translation>
        </message>
        <message>
            <source>I Frame Interval</source>
            <translation>I帧间隔</translation>
        </message>
        <message>
            <source>Video/Audio</source>
            <translation>视频/音频</translation>
        </message>
        <message>
            <source>CBR</source>
            <translation>定码率</translation>
        </message>
        <message>
            <source>VBR</source>
            <translation>变码率</translation>
        </message>
        <message>
            <source>Static Encode Config</source>
            <translation>静态编码配置</translation>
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
            <translation>视频</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>Bit Rate (Kb/s)</source>
            <translation>码率(Kb/s)</translation>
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
            <translation>分辨率</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>画质</translation>
        </message>
        <message>
            <source>Snap Interval</source>
            <translation>抓图间隔</translation>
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
            <translation>较差</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>好</translation>
        </message>
        <message>
            <source>Better</source>
            <translation>较好</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>最好</translation>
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
            <translation>时间段</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Interval</source>
            <translation>间隔</translation>
        </message>
        <message>
            <source>Seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Delay</source>
            <translation>延时</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>Tour</source>
            <translation>轮巡</translation>
        </message>
        <message>
            <source>PTZ Activation</source>
            <translation>云台联动</translation>
        </message>
        <message>
            <source>Write Log</source>
            <translation>写日志</translation>
        </message>
        <message>
            <source>Show Message</source>
            <translation>显示消息</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>发送邮件</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>蜂鸣器</translation>
        </message>
        <message>
            <source>FTP</source>
            <translation>FTP</translation>
        </message>
        <message>
            <source>Phone Report</source>
            <translation>手机上报</translation>
        </message>
        <message>
            <source>OFF</source>
            <translation>关</translation>
        </message>
        <message>
            <source>ON</source>
            <translation>开</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道%1</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>预置点</translation>
        </message>
        <message>
            <source>Cruise</source>
            <translation>巡航</translation>
        </message>
        <message>
            <source>Pattern</source>
            <translation>巡迹</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Channel %1-%2</source>
            <translation>通道%1-%2</translation>
        </message>
        <message>
            <source>Channel %1-%2-%3</source>
            <translation>通道%1-%2-%3</translation>
        </message>
        <message>
            <source>Alarm Output</source>
            <translation>报警输出</translation>
        </message>
        <message>
            <source>Mobile Message</source>
            <translation>手机短信</translation>
        </message>
        <message>
            <source>Multimedia</source>
            <translation>彩信</translation>
        </message>
        <message>
            <source>Alarm Output %1 (on)</source>
            <translation>报警输出%1（启用）</translation>
        </message>
        <message>
            <source>Alarm Output %1</source>
            <translation>报警输出%1</translation>
        </message>
        <message>
            <source>Channel %1 (on)</source>
            <translation>通道%1（启用）</translation>
        </message>
        <message>
            <source>The alarm output delay must be from %1 to %2 seconds.</source>
            <translation>报警输出延时必须为%1到%2秒。</translation>
        </message>
        <message>
            <source>The record delay must be from %1 to %2 seconds.</source>
            <translation>录像延时必须为%1到%2秒。</translation>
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
            <translation>启用</translation>
        </message>
        <message>
            <source>Lower Limit</source>
            <translation>下限</translation>
        </message>
        <message>
            <source>Screen Tip</source>
            <translation>屏幕提示</translation>
        </message>
        <message>
            <source>Buzzer</source>
            <translation>蜂鸣器</translation>
        </message>
        <message>
            <source>Send Email</source>
            <translation>发送邮件</translation>
        </message>
        <message>
            <source>Phone Report</source>
            <translation>手机上报</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Storage Failure</source>
            <translation>存储设备故障</translation>
        </message>
        <message>
            <source>IP Conflict</source>
            <translation>IP冲突</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道%1</translation>
        </message>
        <message>
            <source>Write Log</source>
            <translation>写日志</translation>
        </message>
        <message>
            <source>Channel %1 (on)</source>
            <translation>通道%1（启用）</translation>
        </message>
        <message>
            <source>No Storage Device</source>
            <translation>存储设备不存在</translation>
        </message>
        <message>
            <source>Low Storage Space</source>
            <translation>存储空间不足</translation>
        </message>
        <message>
            <source>Network Disconnected</source>
            <translation>网络断开</translation>
        </message>
        <message>
            <source>Exception Handling</source>
            <translation>异常处理</translation>
        </message>
    </context>
    <context>
        <name>CFileChooser</name>
        <message>
            <source>1 byte</source>
            <translation>1 字节</translation>
        </message>
        <message numerus="yes">
            <source>%n bytes</source>
            <translation>
                <numerusform>%n 字节</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CFuncWidgetManager</name>
        <message>
            <source>Hide alarm tip</source>
            <translation>隐藏报警提示</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>没有权限。</translation>
        </message>
        <message>
            <source>Could not load the picture.</source>
            <translation>无法加载图片。</translation>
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
            <translation>不支持该功能</translation>
        </message>
        <message>
            <source>Invalid Password</source>
            <translation>密码错误</translation>
        </message>
        <message>
            <source>Timeout</source>
            <translation>超时</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>离线</translation>
        </message>
        <message>
            <source>Device is not connected</source>
            <translation>设备未连接</translation>
        </message>
        <message>
            <source>Invalid Format</source>
            <translation>格式无效</translation>
        </message>
        <message>
            <source>Invalid hardware</source>
            <translation>硬件不匹配</translation>
        </message>
        <message>
            <source>Invalid vendor</source>
            <translation>厂商不匹配</translation>
        </message>
        <message>
            <source>Invalid version</source>
            <translation>版本无效</translation>
        </message>
        <message>
            <source>Capture Failed!</source>
            <translation>抓图失败！</translation>
        </message>
        <message>
            <source>No record disk is set or ready: nothing is recorded.</source>
            <translation>未设置录像磁盘或磁盘不可用：无法录像。</translation>
        </message>
        <message>
            <source>The recording could not be written to the record disk.</source>
            <translation>录像无法写入录像磁盘。</translation>
        </message>
        <message>
            <source>The record disks have no free space beyond the reserve: nothing is recorded.</source>
            <translation>录像磁盘除保留空间外已无可用空间：无法录像。</translation>
        </message>
        <message>
            <source>Auto capture failed!</source>
            <translation>自动抓图失败！</translation>
        </message>
        <message>
            <source>Auto capture failed! %1</source>
            <translation>自动抓图失败！%1</translation>
        </message>
        <message>
            <source>Capture Failed! %1</source>
            <translation>抓图失败！%1</translation>
        </message>
        <message>
            <source>%1 channel %2</source>
            <translation>%1 通道%2</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; the recording goes on when the device is back.</source>
            <translation>%1：与设备的连接已断开；设备恢复后继续录像。</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; the recording stopped.</source>
            <translation>%1：与设备的连接已断开；录像已停止。</translation>
        </message>
        <message>
            <source>%1: the recording ended with its window, which closed or shows another channel.</source>
            <translation>%1：录像已随窗口结束，该窗口已关闭或改为显示其他通道。</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>没有权限。</translation>
        </message>
        <message>
            <source>Saved. Takes effect after the device restarts.</source>
            <translation>已保存。重启设备后生效。</translation>
        </message>
        <message>
            <source>Blocked</source>
            <translation>已被禁止</translation>
        </message>
        <message>
            <source>The device already exists.</source>
            <translation>设备已存在。</translation>
        </message>
        <message>
            <source>A device with this name already exists.</source>
            <translation>已存在同名设备。</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>用户不存在。</translation>
        </message>
        <message>
            <source>The group does not exist.</source>
            <translation>分组不存在。</translation>
        </message>
        <message>
            <source>Could not connect to the server.</source>
            <translation>无法连接服务器。</translation>
        </message>
        <message>
            <source>The device does not exist.</source>
            <translation>设备不存在。</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>未知错误</translation>
        </message>
        <message>
            <source>Not enough memory</source>
            <translation>内存不足</translation>
        </message>
        <message>
            <source>Part of the update failed</source>
            <translation>部分更新失败</translation>
        </message>
        <message>
            <source>Incompatible firmware</source>
            <translation>固件不兼容</translation>
        </message>
        <message>
            <source>Invalid Wi-Fi driver</source>
            <translation>Wi-Fi驱动无效</translation>
        </message>
        <message>
            <source>Restart failed: %1</source>
            <translation>重启失败：%1</translation>
        </message>
        <message>
            <source>The user is locked</source>
            <translation>用户已锁定</translation>
        </message>
        <message>
            <source>Invalid parameter</source>
            <translation>参数无效</translation>
        </message>
        <message>
            <source>Could not open the file</source>
            <translation>无法打开文件</translation>
        </message>
        <message>
            <source>This device does not support it.</source>
            <translation>此设备不支持该操作。</translation>
        </message>
        <message>
            <source>%1 did not answer at %2; the program changed the device's address to %3.</source>
            <translation>%1 在 %2 没有应答；程序已将该设备的地址改为 %3。</translation>
        </message>
        <message>
            <source>%1 has moved from %2 to %3; the program now reaches it there.</source>
            <translation>%1 已从 %2 移至 %3；程序现在通过新地址连接它。</translation>
        </message>
        <message>
            <source>The clock of %1 was set to this computer's time.</source>
            <translation>%1 的时钟已设为本机时间。</translation>
        </message>
        <message>
            <source>The clock of %1 could not be set.</source>
            <translation>无法设置 %1 的时钟。</translation>
        </message>
        <message>
            <source>%1: the connection to the device was lost; its live video plays again when the device is back.</source>
            <translation>%1：与设备的连接已断开；设备恢复后实时视频继续播放。</translation>
        </message>
        <message>
            <source>The device is restarting.</source>
            <translation>设备正在重启。</translation>
        </message>
        <message>
            <source>%1: the recordings ended with their windows, which closed or show other channels.</source>
            <translation>%1：录像已随窗口结束，这些窗口已关闭或改为显示其他通道。</translation>
        </message>
        <message>
            <source>%1: the device refused the user name or password; its live video plays again once it is logged in with OK in Edit Device.</source>
            <translation>%1：设备拒绝了用户名或密码；在“编辑设备”中点击“确定”重新登录后，实时视频继续播放。</translation>
        </message>
        <message>
            <source>%1 does not answer at %2, the address it was given; the search on the local network finds it at %3. The address stays as given.</source>
            <translation>%1 在所设的地址 %2 没有应答；局域网搜索在 %3 找到了它。地址保持为所设的值。</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; their live video plays again when the devices are back.</source>
            <translation>%1：与设备的连接已断开；设备恢复后实时视频继续播放。</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; the recordings go on when the devices are back.</source>
            <translation>%1：与设备的连接已断开；设备恢复后继续录像。</translation>
        </message>
        <message>
            <source>%1: the connections to the devices were lost; the recordings stopped.</source>
            <translation>%1：与设备的连接已断开；录像已停止。</translation>
        </message>
        <message>
            <source>%1 is full: it has no free space beyond its reserve, and overwriting cannot make room there: all its recordings take %2 MB, less than the %3 MB needed, as other files take the space. No recording is deleted and nothing is recorded there (since %4). Free space on it, lower the disk reserve space or choose another disk.</source>
            <translation>%1 已满：除保留空间外已无可用空间，覆盖录像也无法腾出空间：其全部录像仅占 %2 MB，少于所需的 %3 MB，空间被其他文件占用。不会删除任何录像，该磁盘上也不再录像（自 %4 起）。请释放该磁盘的空间、调低硬盘预留空间或选择其他磁盘。</translation>
        </message>
        <message>
            <source>%1 is full: it has no free space beyond its reserve, so nothing is recorded there (since %2). Free space on it, lower the disk reserve space or choose another disk.</source>
            <translation>%1 已满：除保留空间外已无可用空间，因此该磁盘上不再录像（自 %2 起）。请释放该磁盘的空间、调低硬盘预留空间或选择其他磁盘。</translation>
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
            <translation>配置管理</translation>
        </message>
        <message>
            <source>Extensions</source>
            <translation>扩展功能</translation>
        </message>
    </context>
    <context>
        <name>CInputDialog</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Scheme name can't be empty</source>
            <translation>方案名称不能为空</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>输入</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>A scheme with this name already exists.</source>
            <translation>已存在同名方案。</translation>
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
            <translation>升级</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>下载中</translation>
        </message>
        <message>
            <source>Upgrading</source>
            <translation>升级中</translation>
        </message>
        <message>
            <source>Device %1: upgrade complete</source>
            <translation>设备 %1：升级完成</translation>
        </message>
        <message>
            <source>Device %1: upgrade failed</source>
            <translation>设备 %1：升级失败</translation>
        </message>
        <message>
            <source>Sending data</source>
            <translation>发送数据</translation>
        </message>
    </context>
    <context>
        <name>CLocalSettings</name>
        <message>
            <source>Cloud ID</source>
            <translation>云ID</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoClient</name>
        <message>
            <source>Login</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Logout</source>
            <translation>注销</translation>
        </message>
        <message>
            <source>Start Preview</source>
            <translation>开始预览</translation>
        </message>
        <message>
            <source>Stop Preview</source>
            <translation>停止预览</translation>
        </message>
        <message>
            <source>Start Record</source>
            <translation>开始录像</translation>
        </message>
        <message>
            <source>Stop Record</source>
            <translation>停止录像</translation>
        </message>
        <message>
            <source>Start Playback</source>
            <translation>开始回放</translation>
        </message>
        <message>
            <source>Stop Playback</source>
            <translation>停止回放</translation>
        </message>
        <message>
            <source>Download Record</source>
            <translation>下载录像</translation>
        </message>
        <message>
            <source>Open Sound</source>
            <translation>打开声音</translation>
        </message>
        <message>
            <source>Close Sound</source>
            <translation>关闭声音</translation>
        </message>
        <message>
            <source>Start Talk</source>
            <translation>开始对讲</translation>
        </message>
        <message>
            <source>Stop Talk</source>
            <translation>停止对讲</translation>
        </message>
        <message>
            <source>PTZ Control</source>
            <translation>云台控制</translation>
        </message>
        <message>
            <source>Change Video Color</source>
            <translation>修改视频颜色</translation>
        </message>
        <message>
            <source>Save View</source>
            <translation>保存视图</translation>
        </message>
        <message>
            <source>Remove View</source>
            <translation>删除视图</translation>
        </message>
        <message>
            <source>Call View</source>
            <translation>调用视图</translation>
        </message>
        <message>
            <source>Save Tour Node</source>
            <translation>保存轮巡节点</translation>
        </message>
        <message>
            <source>Remove Tour Node</source>
            <translation>删除轮巡节点</translation>
        </message>
        <message>
            <source>Call Tour</source>
            <translation>调用轮巡</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>类型：</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Operation Log</source>
            <translation>操作日志</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>No logs</source>
            <translation>没有日志</translation>
        </message>
        <message>
            <source>Local Playback</source>
            <translation>本地回放</translation>
        </message>
        <message>
            <source>Device Playback</source>
            <translation>设备回放</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手动</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>普通</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>开始时间：</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>结束时间：</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>开始时间晚于结束时间。</translation>
        </message>
        <message>
            <source>Stream type: main stream</source>
            <translation>码流类型：主码流</translation>
        </message>
        <message>
            <source>Stream type: sub stream</source>
            <translation>码流类型：子码流</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>View name: %1</source>
            <translation>视图名称：%1</translation>
        </message>
        <message>
            <source>Failed, folder not writable: %1</source>
            <translation>失败，文件夹不可写：%1</translation>
        </message>
        <message>
            <source>Failed, not supported: %1</source>
            <translation>失败，设备不支持：%1</translation>
        </message>
        <message>
            <source>Failed, channel busy: %1</source>
            <translation>失败，通道正在下载：%1</translation>
        </message>
        <message>
            <source>Failed, download stalled: %1</source>
            <translation>失败，下载中断：%1</translation>
        </message>
        <message>
            <source>Failed: %1</source>
            <translation>失败：%1</translation>
        </message>
        <message>
            <source>Set Device Time</source>
            <translation>设置设备时间</translation>
        </message>
        <message>
            <source>Set at login</source>
            <translation>登录时设置</translation>
        </message>
        <message>
            <source>Record Disk Full</source>
            <translation>录像磁盘已满</translation>
        </message>
        <message>
            <source>Cannot Overwrite</source>
            <translation>无法覆盖</translation>
        </message>
        <message>
            <source>Manual, record disk full</source>
            <translation>手动，录像磁盘已满</translation>
        </message>
        <message>
            <source>Regular, record disk full</source>
            <translation>普通，录像磁盘已满</translation>
        </message>
        <message>
            <source>Manual, no record disk</source>
            <translation>手动，无录像磁盘</translation>
        </message>
        <message>
            <source>Regular, no record disk</source>
            <translation>普通，无录像磁盘</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoDevice</name>
        <message>
            <source>Shut Down</source>
            <translation>关机</translation>
        </message>
        <message>
            <source>Time Changed</source>
            <translation>时间已修改</translation>
        </message>
        <message>
            <source>Modify Time</source>
            <translation>修改时间</translation>
        </message>
        <message>
            <source>Recover Time</source>
            <translation>恢复时间</translation>
        </message>
        <message>
            <source>NTP</source>
            <translation>NTP</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>清除日志</translation>
        </message>
        <message>
            <source>Reboot</source>
            <translation>重启</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>升级</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Set Time</source>
            <translation>设置时间</translation>
        </message>
        <message>
            <source>Save System State</source>
            <translation>保存系统状态</translation>
        </message>
        <message>
            <source>Disk Changed</source>
            <translation>硬盘变更</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>硬盘错误</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Logout</source>
            <translation>注销</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>恢复</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>添加用户</translation>
        </message>
        <message>
            <source>Modify User</source>
            <translation>修改用户</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>删除用户</translation>
        </message>
        <message>
            <source>Modify Password</source>
            <translation>修改密码</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>添加分组</translation>
        </message>
        <message>
            <source>Delete Group</source>
            <translation>删除分组</translation>
        </message>
        <message>
            <source>Modify Group</source>
            <translation>修改分组</translation>
        </message>
        <message>
            <source>File Access Error</source>
            <translation>文件访问错误</translation>
        </message>
        <message>
            <source>File Search</source>
            <translation>文件搜索</translation>
        </message>
        <message>
            <source>File Access</source>
            <translation>文件访问</translation>
        </message>
        <message>
            <source>Manual Record</source>
            <translation>手动录像</translation>
        </message>
        <message>
            <source>Close Record</source>
            <translation>关闭录像</translation>
        </message>
        <message>
            <source>Event Start</source>
            <translation>事件开始</translation>
        </message>
        <message>
            <source>Event Stop</source>
            <translation>事件结束</translation>
        </message>
        <message>
            <source>Event Latch</source>
            <translation>事件锁存</translation>
        </message>
        <message>
            <source>Local Alarm</source>
            <translation>本地报警</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Loss Detect</source>
            <translation>视频丢失检测</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Video Split</source>
            <translation>视频分割</translation>
        </message>
        <message>
            <source>Storage Failure</source>
            <translation>存储设备故障</translation>
        </message>
        <message>
            <source>IP Conflict</source>
            <translation>IP冲突</translation>
        </message>
        <message>
            <source>GUI</source>
            <translation>界面</translation>
        </message>
        <message>
            <source>Video Widget</source>
            <translation>视频窗口</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>视频颜色</translation>
        </message>
        <message>
            <source>OSD Info</source>
            <translation>OSD信息</translation>
        </message>
        <message>
            <source>Begin Time:</source>
            <translation>开始时间：</translation>
        </message>
        <message>
            <source>End Time:</source>
            <translation>结束时间：</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>类型：</translation>
        </message>
        <message>
            <source>Device Name:</source>
            <translation>设备名称：</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Remark</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Check Time</source>
            <translation>校时</translation>
        </message>
        <message>
            <source>Server Error</source>
            <translation>服务器错误</translation>
        </message>
        <message>
            <source>Save Config</source>
            <translation>保存配置</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>There is no device!</source>
            <translation>没有设备！</translation>
        </message>
        <message>
            <source>No logs</source>
            <translation>没有日志</translation>
        </message>
        <message>
            <source>General</source>
            <translation>常规配置</translation>
        </message>
        <message>
            <source>Location</source>
            <translation>区域</translation>
        </message>
        <message>
            <source>RS485</source>
            <translation>RS485</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>Abnormal</source>
            <translation>异常</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>备份</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统管理</translation>
        </message>
        <message>
            <source>Configuration</source>
            <translation>配置操作</translation>
        </message>
        <message>
            <source>Storage</source>
            <translation>存储管理</translation>
        </message>
        <message>
            <source>Alarm Events</source>
            <translation>报警事件</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>录像操作</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>文件访问</translation>
        </message>
        <message>
            <source>NAT Server</source>
            <translation>NAT服务器</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>硬盘满</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Network Down</source>
            <translation>网络断开</translation>
        </message>
        <message>
            <source>Network</source>
            <translation>网络</translation>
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
            <translation>报警输出</translation>
        </message>
        <message>
            <source>Static Encoding Parameters</source>
            <translation>编码静态参数</translation>
        </message>
        <message>
            <source>Static Encoding Parameters (v2)</source>
            <translation>编码静态参数V2</translation>
        </message>
        <message>
            <source>Encoding</source>
            <translation>编码</translation>
        </message>
        <message>
            <source>DDNS</source>
            <translation>DDNS</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>邮件</translation>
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
            <translation>参数</translation>
        </message>
        <message>
            <source>Remote Devices</source>
            <translation>远程设备</translation>
        </message>
        <message>
            <source>Video Analysis</source>
            <translation>智能分析</translation>
        </message>
        <message>
            <source>3G Network</source>
            <translation>3G网络</translation>
        </message>
        <message>
            <source>Alarm Server</source>
            <translation>报警服务器</translation>
        </message>
        <message>
            <source>Decoding Parameters</source>
            <translation>解码参数</translation>
        </message>
        <message>
            <source>Data Exchange</source>
            <translation>通信</translation>
        </message>
        <message>
            <source>Network Alarm</source>
            <translation>网络报警</translation>
        </message>
        <message>
            <source>PTZ Alarm Protocol</source>
            <translation>云台报警协议</translation>
        </message>
        <message>
            <source>Accounts Restored Manually</source>
            <translation>手动恢复账户</translation>
        </message>
        <message>
            <source>User Mapping</source>
            <translation>用户映射</translation>
        </message>
        <message>
            <source>Setup Wizard</source>
            <translation>开机向导</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>时区</translation>
        </message>
        <message>
            <source>Video Output</source>
            <translation>视频输出</translation>
        </message>
        <message>
            <source>Plate Recognition</source>
            <translation>车牌识别</translation>
        </message>
        <message>
            <source>Extra Parameters</source>
            <translation>扩展参数</translation>
        </message>
        <message>
            <source>FTP Auto Upload</source>
            <translation>FTP自动上传</translation>
        </message>
        <message>
            <source>Serial Data Channel</source>
            <translation>透明串口数据</translation>
        </message>
        <message>
            <source>Time Restored</source>
            <translation>恢复时间</translation>
        </message>
        <message>
            <source>Update Failed</source>
            <translation>更新失败</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>正常</translation>
        </message>
        <message>
            <source>Storage Device Error</source>
            <translation>存储设备错误</translation>
        </message>
        <message>
            <source>The user is locked!</source>
            <translation>用户已锁定！</translation>
        </message>
        <message>
            <source>The IP address is blocked!</source>
            <translation>IP地址在黑名单中！</translation>
        </message>
        <message>
            <source>The user is logged in already!</source>
            <translation>用户已登录！</translation>
        </message>
        <message>
            <source>Reading a File Failed</source>
            <translation>读文件失败</translation>
        </message>
        <message>
            <source>Writing a File Failed</source>
            <translation>写文件失败</translation>
        </message>
        <message>
            <source>Deleting a File Failed</source>
            <translation>删除文件失败</translation>
        </message>
        <message>
            <source>Search of All Records</source>
            <translation>查询全部录像</translation>
        </message>
        <message>
            <source>Search of Alarm Records</source>
            <translation>查询报警录像</translation>
        </message>
        <message>
            <source>Search of Manual Records</source>
            <translation>查询手动录像</translation>
        </message>
        <message>
            <source>Search of Detection Records</source>
            <translation>查询侦测录像</translation>
        </message>
        <message>
            <source>Reboot to Update the Host Address</source>
            <translation>更新主机IP后重启</translation>
        </message>
        <message>
            <source>Host Address Updated</source>
            <translation>更新主机IP</translation>
        </message>
        <message>
            <source>Registration State Changed</source>
            <translation>注册状态切换</translation>
        </message>
        <message>
            <source>Read/Write</source>
            <translation>读写</translation>
        </message>
        <message>
            <source>Read Only</source>
            <translation>只读</translation>
        </message>
        <message>
            <source>Redundant</source>
            <translation>冗余</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>成功</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>辅码流</translation>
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
            <translation>[%1]%2 通道%3</translation>
        </message>
        <message>
            <source>[%1] %2 %3</source>
            <translation>[%1]%2%3</translation>
        </message>
        <message>
            <source>[Record] %1</source>
            <translation>[录像]%1</translation>
        </message>
        <message>
            <source>Disk Setup</source>
            <translation>设置硬盘</translation>
        </message>
        <message>
            <source>Clear Disk</source>
            <translation>清除硬盘</translation>
        </message>
        <message>
            <source>Scheduled Recording</source>
            <translation>定时录像</translation>
        </message>
        <message>
            <source>Manual Alarm</source>
            <translation>手动报警</translation>
        </message>
        <message>
            <source>Low Storage Space</source>
            <translation>存储空间不足</translation>
        </message>
        <message>
            <source>No Storage Device</source>
            <translation>存储设备不存在</translation>
        </message>
        <message>
            <source>The begin time is later than the end time.</source>
            <translation>开始时间晚于结束时间。</translation>
        </message>
    </context>
    <context>
        <name>CLogInfoWidget</name>
        <message>
            <source>Client</source>
            <translation>客户端</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
    </context>
    <context>
        <name>CLoginDlg</name>
        <message>
            <source>Local</source>
            <translation>本地</translation>
        </message>
        <message>
            <source>Cloud</source>
            <translation>云</translation>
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
            <translation>注册</translation>
        </message>
        <message>
            <source>Account Type:</source>
            <translation>账户类型：</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>Remember Password</source>
            <translation>记住密码</translation>
        </message>
        <message>
            <source>Don't have an account?</source>
            <translation>还没有账户？</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>LICENSE</source>
            <translation>许可协议</translation>
        </message>
        <message>
            <source>User Name:</source>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>Login failed: enter a user name.</source>
            <translation>登录失败：请输入用户名。</translation>
        </message>
    </context>
    <context>
        <name>CMainTab</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>CMainTabBar</name>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Do you want to restart this application immediately?</source>
            <translation>是否立即重启本程序？</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>还原</translation>
        </message>
        <message>
            <source>A new version is available. Click to download.</source>
            <translation>新版本已发布。点击下载。</translation>
        </message>
        <message>
            <source>Drag out into a window of its own</source>
            <translation>拖出窗口</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Change Skin</source>
            <translation>更换皮肤</translation>
        </message>
    </context>
    <context>
        <name>CMapImageItem</name>
        <message>
            <source>Map: %1</source>
            <translation>地图：%1</translation>
        </message>
    </context>
    <context>
        <name>CMapScene</name>
        <message>
            <source>Could not load the picture from %1.</source>
            <translation>无法从%1加载图片。</translation>
        </message>
    </context>
    <context>
        <name>CModelManager</name>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>IP/Port</source>
            <translation>IP/端口</translation>
        </message>
        <message>
            <source>Vendor</source>
            <translation>厂商</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>分组</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Processing Status</source>
            <translation>处理状态</translation>
        </message>
        <message>
            <source>Alarm Type</source>
            <translation>报警类型</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Plan Name</source>
            <translation>方案名称</translation>
        </message>
        <message>
            <source>Plan Description</source>
            <translation>方案描述</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>Device Status</source>
            <translation>设备状态</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>设备类型</translation>
        </message>
        <message>
            <source>Upgrade Progress</source>
            <translation>升级进度</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>结果</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Default Group</source>
            <translation>默认分组</translation>
        </message>
        <message>
            <source>Not Available</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Not Connected</source>
            <translation>未连接</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>离线</translation>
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
            <translation>视频丢失</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Video Blind</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>硬盘错误</translation>
        </message>
        <message>
            <source>Processed</source>
            <translation>已处理</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道%1</translation>
        </message>
        <message>
            <source>External Alarm</source>
            <translation>外部报警</translation>
        </message>
        <message>
            <source>Video Analysis</source>
            <translation>视频分析</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>硬盘满</translation>
        </message>
        <message>
            <source>%1: unknown state</source>
            <translation>%1 状态未知</translation>
        </message>
        <message>
            <source>%1: started</source>
            <translation>%1 发生</translation>
        </message>
        <message>
            <source>%1: ended</source>
            <translation>%1 结束</translation>
        </message>
        <message>
            <source>Unprocessed</source>
            <translation>未处理</translation>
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
            <translation>端口</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>网关</translation>
        </message>
        <message>
            <source>admin</source>
            <translation>admin</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子网掩码</translation>
        </message>
        <message>
            <source>The device now has the address %1:%2.</source>
            <translation>设备的地址现在是 %1:%2。</translation>
        </message>
        <message>
            <source>The port must be from 1 to 65535.</source>
            <translation>端口必须为1到65535。</translation>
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
            <translation>视频比例</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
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
            <translation>录像</translation>
        </message>
        <message>
            <source>Snapshot</source>
            <translation>抓图</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>PTZ</source>
            <translation>云台</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>视频颜色</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Ceiling %1</source>
            <translation>吸顶 %1</translation>
        </message>
        <message>
            <source>Wall %1</source>
            <translation>壁挂 %1</translation>
        </message>
        <message>
            <source>Fisheye Mode</source>
            <translation>鱼眼模式</translation>
        </message>
    </context>
    <context>
        <name>CMyCloudWidget</name>
        <message>
            <source>Server Address</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>My Cloud</source>
            <translation>我的云</translation>
        </message>
    </context>
    <context>
        <name>CNet3GConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>自动</translation>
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
            <translation>类型</translation>
        </message>
        <message>
            <source>AP</source>
            <translation>AP</translation>
        </message>
        <message>
            <source>Dial Num</source>
            <translation>拨号号码</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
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
            <translation>启用</translation>
        </message>
        <message>
            <source>DDNS Type</source>
            <translation>DDNS类型</translation>
        </message>
        <message>
            <source>Domain</source>
            <translation>域名</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
        <message>
            <source>Update Interval</source>
            <translation>更新间隔</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
    </context>
    <context>
        <name>CNetAlarmCenterConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Alarm Report</source>
            <translation>报警上报</translation>
        </message>
        <message>
            <source>Log Report</source>
            <translation>日志上报</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
    </context>
    <context>
        <name>CNetDASConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>序列号</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
    </context>
    <context>
        <name>CNetDDNSConfig</name>
        <message>
            <source>DDNS Type</source>
            <translation>DDNS类型</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Domain</source>
            <translation>域名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
    </context>
    <context>
        <name>CNetDHCPConfig</name>
        <message>
            <source>DHCP Settings</source>
            <translation>DHCP配置</translation>
        </message>
    </context>
    <context>
        <name>CNetDomainServerSetConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Server Name</source>
            <translation>服务器名称</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Heartbeat Interval</source>
            <translation>心跳</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
    </context>
    <context>
        <name>CNetEmailConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>测试</translation>
        </message>
        <message>
            <source>SMTP Server</source>
            <translation>SMTP服务器</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Sender</source>
            <translation>发件人</translation>
        </message>
        <message>
            <source>Recipient</source>
            <translation>收件人</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>Checking...</source>
            <translation>检测中…</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>This server requires a secure connection</source>
            <translation>该服务器需要安全连接</translation>
        </message>
        <message>
            <source>Test passed.</source>
            <translation>测试通过。</translation>
        </message>
        <message>
            <source>Could not connect to the server.</source>
            <translation>无法连接服务器。</translation>
        </message>
        <message>
            <source>Check failed.</source>
            <translation>检测失败。</translation>
        </message>
    </context>
    <context>
        <name>CNetFTPConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
        <message>
            <source>Anonymous</source>
            <translation>匿名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>MB</source>
            <translation>MB</translation>
        </message>
        <message>
            <source>Remote Path</source>
            <translation>远程路径</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Max File Size</source>
            <translation>最大文件长度</translation>
        </message>
    </context>
    <context>
        <name>CNetIPFiliter</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Restrict Type</source>
            <translation>限制类型</translation>
        </message>
        <message>
            <source>Black list</source>
            <translation>黑名单</translation>
        </message>
        <message>
            <source>White list</source>
            <translation>白名单</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>The list is full!</source>
            <translation>列表已满！</translation>
        </message>
        <message>
            <source>Please select one item!</source>
            <translation>请选择一项！</translation>
        </message>
        <message>
            <source>Enter an IP address</source>
            <translation>请输入IP地址</translation>
        </message>
        <message>
            <source>That is the device's own IP address!</source>
            <translation>该IP为本机IP！</translation>
        </message>
        <message>
            <source>The IP address is in the block list!</source>
            <translation>IP已在黑名单中！</translation>
        </message>
        <message>
            <source>The IP address is in the trusted list!</source>
            <translation>IP已在白名单中！</translation>
        </message>
    </context>
    <context>
        <name>CNetKeyBoardConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>协议</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>地址</translation>
        </message>
        <message>
            <source>Transfer Protocol</source>
            <translation>传输协议</translation>
        </message>
    </context>
    <context>
        <name>CNetLocalSDKPlatformConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>ISP_AUTO</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>ISP_TELCOM</source>
            <translation>中国电信</translation>
        </message>
        <message>
            <source>ISP_UNIONCOM</source>
            <translation>中国联通</translation>
        </message>
        <message>
            <source>ISP_CNC</source>
            <translation>中国网通</translation>
        </message>
        <message>
            <source>ISP_MOBILE</source>
            <translation>中国移动</translation>
        </message>
        <message>
            <source>ISP_USER</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Media Mode</source>
            <translation>媒体模式</translation>
        </message>
        <message>
            <source>Playback Mode</source>
            <translation>回放模式</translation>
        </message>
        <message>
            <source>ISP</source>
            <translation>网络运营商</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>Domain ID</source>
            <translation>域ID</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Network Service</source>
            <translation>网络服务</translation>
        </message>
    </context>
    <context>
        <name>CNetMobileConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
    </context>
    <context>
        <name>CNetMultiCast</name>
        <message>
            <source>Multicast</source>
            <translation>组播配置</translation>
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
            <translation>启用</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>地址</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>时区</translation>
        </message>
        <message>
            <source>Update Interval</source>
            <translation>更新间隔</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分钟</translation>
        </message>
    </context>
    <context>
        <name>CNetPMSConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Server Address</source>
            <translation>服务器地址</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
        <message>
            <source>MaxSub</source>
            <translation>最大订阅数</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Box ID</source>
            <translation>盒子ID</translation>
        </message>
    </context>
    <context>
        <name>CNetPPOEConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
    </context>
    <context>
        <name>CNetPhoneConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Phone Number 1</source>
            <translation>电话号码1</translation>
        </message>
        <message>
            <source>Phone Number 2</source>
            <translation>电话号码2</translation>
        </message>
        <message>
            <source>Phone Number 3</source>
            <translation>电话号码3</translation>
        </message>
        <message>
            <source>Send Times</source>
            <translation>发送次数</translation>
        </message>
    </context>
    <context>
        <name>CNetPhoneMultiMediaMsgConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Phone Number 1</source>
            <translation>电话号码1</translation>
        </message>
        <message>
            <source>Phone Number 2</source>
            <translation>电话号码2</translation>
        </message>
        <message>
            <source>Phone Number 3</source>
            <translation>电话号码3</translation>
        </message>
        <message>
            <source>Gateway Domain</source>
            <translation>网关域名</translation>
        </message>
        <message>
            <source>Gateway Port</source>
            <translation>网关端口</translation>
        </message>
        <message>
            <source>MMSC Domain</source>
            <translation>彩信中心域名</translation>
        </message>
        <message>
            <source>MMSC Port</source>
            <translation>彩信中心端口</translation>
        </message>
    </context>
    <context>
        <name>CNetRTSPConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
    </context>
    <context>
        <name>CNetSPVMNConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>报警</translation>
        </message>
        <message>
            <source>Server Serial No.</source>
            <translation>服务器序列号</translation>
        </message>
        <message>
            <source>Server DNS</source>
            <translation>服务器DNS</translation>
        </message>
        <message>
            <source>Server IP</source>
            <translation>服务器IP</translation>
        </message>
        <message>
            <source>Server Port</source>
            <translation>服务器端口</translation>
        </message>
        <message>
            <source>Device No.</source>
            <translation>设备编号</translation>
        </message>
        <message>
            <source>Registration Password</source>
            <translation>注册密码</translation>
        </message>
        <message>
            <source>Local Server</source>
            <translation>本地服务</translation>
        </message>
        <message>
            <source>Registration Validity</source>
            <translation>注册有效期</translation>
        </message>
        <message>
            <source>Heartbeat</source>
            <translation>心跳</translation>
        </message>
        <message>
            <source>Channel Serial No.</source>
            <translation>通道序列号</translation>
        </message>
        <message>
            <source>Alarm Level</source>
            <translation>报警级别</translation>
        </message>
        <message>
            <source>Alarm Serial No.</source>
            <translation>报警序列号</translation>
        </message>
    </context>
    <context>
        <name>CNetTCPIPConfig</name>
        <message>
            <source>Enable DHCP</source>
            <translation>启用DHCP</translation>
        </message>
        <message>
            <source>TCP Port</source>
            <translation>TCP端口</translation>
        </message>
        <message>
            <source>Enable High Speed Download</source>
            <translation>启用高速下载</translation>
        </message>
        <message>
            <source>Wired Interface</source>
            <translation>有线网卡</translation>
        </message>
        <message>
            <source>Adaptive</source>
            <translation>自适应</translation>
        </message>
        <message>
            <source>IP address error</source>
            <translation>IP地址错误</translation>
        </message>
        <message>
            <source>Gateway address error</source>
            <translation>网关地址错误</translation>
        </message>
        <message>
            <source>DNS address error</source>
            <translation>DNS地址错误</translation>
        </message>
        <message>
            <source>RTSP Port</source>
            <translation>RTSP端口</translation>
        </message>
        <message>
            <source>Port Conflict</source>
            <translation>端口冲突</translation>
        </message>
        <message>
            <source>Interface</source>
            <translation>接口</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>网关</translation>
        </message>
        <message>
            <source>Primary DNS</source>
            <translation>首选DNS</translation>
        </message>
        <message>
            <source>Secondary DNS</source>
            <translation>备用DNS</translation>
        </message>
        <message>
            <source>MAC Address</source>
            <translation>MAC地址</translation>
        </message>
        <message>
            <source>Network Transmission Policy</source>
            <translation>网络传输策略</translation>
        </message>
        <message>
            <source>Quality First</source>
            <translation>画质优先</translation>
        </message>
        <message>
            <source>Fluency First</source>
            <translation>流畅优先</translation>
        </message>
        <message>
            <source>Transmission</source>
            <translation>传输策略</translation>
        </message>
        <message>
            <source>%1 and %2 are the same</source>
            <translation>%1与%2相同</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子网掩码</translation>
        </message>
        <message>
            <source>ONVIF Port</source>
            <translation>ONVIF端口</translation>
        </message>
        <message>
            <source>HTTP Port</source>
            <translation>HTTP端口</translation>
        </message>
        <message>
            <source>Invalid subnet mask</source>
            <translation>子网掩码无效</translation>
        </message>
    </context>
    <context>
        <name>CNetUPNPConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Tcp Port</source>
            <translation>TCP端口</translation>
        </message>
        <message>
            <source>Mobile Port</source>
            <translation>手机端口</translation>
        </message>
        <message>
            <source>Make sure UPNP is running on rounter,before using this.</source>
            <translation>使用前请确认路由器已开启UPNP。</translation>
        </message>
        <message>
            <source>UPNP Tip</source>
            <translation>UPNP提示</translation>
        </message>
        <message>
            <source>HTTP Port</source>
            <translation>HTTP端口</translation>
        </message>
    </context>
    <context>
        <name>CNetVPNConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>地址</translation>
        </message>
        <message>
            <source>Server Name</source>
            <translation>服务器名称</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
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
            <translation>信号</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>DHCP</source>
            <translation>DHCP</translation>
        </message>
        <message>
            <source>Hex</source>
            <translation>十六进制</translation>
        </message>
        <message>
            <source>ASCII</source>
            <translation>ASCII</translation>
        </message>
        <message>
            <source>Key Type</source>
            <translation>密钥类型</translation>
        </message>
        <message>
            <source>PPPoE Password</source>
            <translation>PPPoE密码</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Good</source>
            <translation>良好</translation>
        </message>
        <message>
            <source>Excellent</source>
            <translation>极好</translation>
        </message>
        <message>
            <source>Authentication</source>
            <translation>认证模式</translation>
        </message>
        <message>
            <source>Encryption Type</source>
            <translation>加密类型</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子网掩码</translation>
        </message>
        <message>
            <source>Default Gateway</source>
            <translation>默认网关</translation>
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
            <translation>无信号</translation>
        </message>
        <message>
            <source>Setting the gateway failed!</source>
            <translation>设置网关失败！</translation>
        </message>
    </context>
    <context>
        <name>CNetZarnCloudConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>MTU</source>
            <translation>MTU</translation>
        </message>
        <message>
            <source>Bytes</source>
            <translation>字节</translation>
        </message>
        <message>
            <source>Cloud Settings</source>
            <translation>云配置</translation>
        </message>
    </context>
    <context>
        <name>CNetZezEzaConfig</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
        <message>
            <source>AddressTips</source>
            <translation>地址提示</translation>
        </message>
        <message>
            <source>PortTips</source>
            <translation>端口提示</translation>
        </message>
        <message>
            <source>Main Address</source>
            <translation>主地址</translation>
        </message>
        <message>
            <source>Main Port</source>
            <translation>主端口</translation>
        </message>
        <message>
            <source>Extra Address</source>
            <translation>备用地址</translation>
        </message>
        <message>
            <source>Extra Port</source>
            <translation>备用端口</translation>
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
            <translation>云</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>邮件</translation>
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
            <translation>报警输出</translation>
        </message>
    </context>
    <context>
        <name>CNewPlanLinkageChannel</name>
        <message>
            <source>Linkage Channel</source>
            <translation>联动通道</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>预置点</translation>
        </message>
        <message>
            <source>Remaining time(s)</source>
            <translation>剩余时间(秒)</translation>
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
            <translation>报警类型</translation>
        </message>
        <message>
            <source>Null</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Cameca Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Vdieo Loss</source>
            <translation>视频丢失</translation>
        </message>
        <message>
            <source>Disk Full</source>
            <translation>硬盘满</translation>
        </message>
        <message>
            <source>Disk Error</source>
            <translation>硬盘错误</translation>
        </message>
        <message>
            <source>External</source>
            <translation>外部报警</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>视频丢失</translation>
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
            <translation>关于</translation>
        </message>
        <message>
            <source>Change Skin</source>
            <translation>更换皮肤</translation>
        </message>
    </context>
    <context>
        <name>COstrelMainWidget</name>
        <message>
            <source>Monitor</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Device Manager</source>
            <translation>设备管理</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>回放</translation>
        </message>
        <message>
            <source>Record Settings</source>
            <translation>录像设置</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>日志</translation>
        </message>
        <message>
            <source>Alarm Info</source>
            <translation>报警信息</translation>
        </message>
        <message>
            <source>Device Config</source>
            <translation>设备配置</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>报警配置</translation>
        </message>
        <message>
            <source>Tour Config</source>
            <translation>轮巡配置</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>System Config</source>
            <translation>系统配置</translation>
        </message>
        <message>
            <source>Map</source>
            <translation>地图</translation>
        </message>
        <message>
            <source>Decoder</source>
            <translation>解码器</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>备份</translation>
        </message>
        <message>
            <source>Batch Upgrade</source>
            <translation>批量升级</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>首页</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <comment>live page and its number</comment>
            <translation>%1(%2)</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>没有权限。</translation>
        </message>
    </context>
    <context>
        <name>COtherToolFunctionConfig</name>
        <message>
            <source>Upgrade</source>
            <translation>升级</translation>
        </message>
        <message>
            <source>Local Upgrade:</source>
            <translation>本地升级：</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Online Upgrade:</source>
            <translation>在线升级：</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>自动维护</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>从不</translation>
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
            <translation>于</translation>
        </message>
        <message>
            <source>Import and Export</source>
            <translation>导入导出</translation>
        </message>
        <message>
            <source>Export Config File</source>
            <translation>导出配置文件</translation>
        </message>
        <message>
            <source>Import Config File</source>
            <translation>导入配置文件</translation>
        </message>
        <message>
            <source>Cfg (*.cfg)</source>
            <translation>配置文件 (*.cfg)</translation>
        </message>
        <message>
            <source>Upgrade File</source>
            <translation>升级文件</translation>
        </message>
        <message>
            <source>Bin (*.bin)</source>
            <translation>Bin (*.bin)</translation>
        </message>
        <message>
            <source>Export Config Failed!</source>
            <translation>导出配置失败！</translation>
        </message>
        <message>
            <source>Import Config Failed!</source>
            <translation>导入配置失败！</translation>
        </message>
        <message>
            <source>The upgrade file does not exist!</source>
            <translation>升级文件不存在！</translation>
        </message>
        <message>
            <source>File Name</source>
            <translation>文件名</translation>
        </message>
        <message>
            <source>Never Delete</source>
            <translation>从不删除</translation>
        </message>
        <message>
            <source>Delete Files Older Than</source>
            <translation>删除超过</translation>
        </message>
        <message>
            <source>days</source>
            <translation>天的文件</translation>
        </message>
        <message>
            <source>Online Upgrade</source>
            <translation>在线升级</translation>
        </message>
        <message>
            <source>Auto Upgrade</source>
            <translation>自动升级</translation>
        </message>
        <message>
            <source>Auto Reboot</source>
            <translation>自动重启</translation>
        </message>
        <message>
            <source>Auto Delete</source>
            <translation>自动删除</translation>
        </message>
        <message>
            <source>Import Config</source>
            <translation>导入配置</translation>
        </message>
        <message>
            <source>Export Config</source>
            <translation>导出配置</translation>
        </message>
        <message>
            <source>Import Log</source>
            <translation>导入日志</translation>
        </message>
        <message>
            <source>Export Log</source>
            <translation>导出日志</translation>
        </message>
        <message>
            <source>Export Config Failed! %1</source>
            <translation>导出配置失败！%1</translation>
        </message>
        <message>
            <source>The path of the upgrade file is too long!</source>
            <translation>升级文件路径过长！</translation>
        </message>
        <message>
            <source>Please select an upgrade file!</source>
            <translation>请选择升级文件！</translation>
        </message>
        <message>
            <source>Every Day</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Settings exported.</source>
            <translation>配置已导出。</translation>
        </message>
        <message>
            <source>Settings imported.</source>
            <translation>配置已导入。</translation>
        </message>
        <message>
            <source>Online upgrade failed</source>
            <translation>在线升级失败</translation>
        </message>
        <message>
            <source>The latest version is installed.</source>
            <translation>已安装最新版本。</translation>
        </message>
    </context>
    <context>
        <name>COutputModeConfig</name>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Channel Display</source>
            <translation>通道显示</translation>
        </message>
        <message>
            <source>Time Display</source>
            <translation>时间显示</translation>
        </message>
        <message>
            <source>Transparency</source>
            <translation>透明度</translation>
        </message>
        <message>
            <source>Record Status</source>
            <translation>录像状态</translation>
        </message>
        <message>
            <source>Alarm Status</source>
            <translation>报警状态</translation>
        </message>
        <message>
            <source>Anti Shake</source>
            <translation>防抖</translation>
        </message>
        <message>
            <source>Region Mask Overlay</source>
            <translation>区域遮挡叠加</translation>
        </message>
        <message>
            <source>Unsupported character</source>
            <translation>不支持的字符</translation>
        </message>
    </context>
    <context>
        <name>CPTZConfig</name>
        <message>
            <source>Protocol</source>
            <translation>协议</translation>
        </message>
        <message>
            <source>Address</source>
            <translation>地址</translation>
        </message>
        <message>
            <source>Baud Rate</source>
            <translation>波特率</translation>
        </message>
        <message>
            <source>Data Bits</source>
            <translation>数据位</translation>
        </message>
        <message>
            <source>Stop Bits</source>
            <translation>停止位</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>校验位</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackRecordList</name>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>Channel Name</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>Record Type</source>
            <translation>录像类型</translation>
        </message>
        <message>
            <source>Begin Time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>End Time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>Record Length</source>
            <translation>录像长度</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手动</translation>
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
            <translation>请选择录像文件！</translation>
        </message>
        <message>
            <source>%1 channel %2: no record file</source>
            <translation>%1 通道%2：无录像文件</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道%1</translation>
        </message>
        <message>
            <source>Channel %1: no record file</source>
            <translation>通道%1：无录像文件</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>IO报警</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>移动侦测报警</translation>
        </message>
        <message>
            <source>Download failed! %1</source>
            <translation>下载失败！%1</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>This function is not supported.</source>
            <translation>不支持此功能。</translation>
        </message>
        <message>
            <source>The recording is downloading. Please wait.</source>
            <translation>录像正在下载，请稍候。</translation>
        </message>
        <message>
            <source>Cancel the download?</source>
            <translation>取消下载？</translation>
        </message>
        <message>
            <source>This channel is already downloading. Please wait.</source>
            <translation>该通道正在下载，请稍候。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackRecordTime</name>
        <message>
            <source>This channel has no recordings.</source>
            <translation>该通道没有录像。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackSearchDevice</name>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>The begin time should be earlier than the end time!</source>
            <translation>开始时间应早于结束时间！</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手动</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <source>IO Alarm</source>
            <translation>IO报警</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>移动侦测报警</translation>
        </message>
        <message>
            <source>In time mode, one day of recordings can be searched at a time.</source>
            <translation>时间模式下每次只能搜索一天的录像。</translation>
        </message>
        <message>
            <source>A recording is downloading. Please wait.</source>
            <translation>录像正在下载，请稍候。</translation>
        </message>
        <message>
            <source>Too many channels selected: select at most 32.</source>
            <translation>所选通道过多：最多选择32个。</translation>
        </message>
        <message>
            <source>Select one or more channels.</source>
            <translation>请选择一个或多个通道。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackSearchLocal</name>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Begin</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>End</source>
            <translation>结束</translation>
        </message>
        <message>
            <source>Removed devices</source>
            <translation>已删除的设备</translation>
        </message>
        <message>
            <source>Device %1</source>
            <translation>设备%1</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道%1</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackToolBtnPanel</name>
        <message>
            <source>Open File</source>
            <translation>打开文件</translation>
        </message>
        <message>
            <source>Record File</source>
            <translation>录像文件</translation>
        </message>
        <message>
            <source>Sync Play</source>
            <translation>同步回放</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Slow</source>
            <translation>慢放</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>快放</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Split 1</source>
            <translation>1画面</translation>
        </message>
        <message>
            <source>Split 4</source>
            <translation>4画面</translation>
        </message>
        <message>
            <source>Split 9</source>
            <translation>9画面</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Slow %1</source>
            <translation>慢放 %1</translation>
        </message>
        <message>
            <source>Fast %1</source>
            <translation>快放 %1</translation>
        </message>
        <message>
            <source>Could not open the file: the recording's path is too long.</source>
            <translation>无法打开文件：录像文件路径过长。</translation>
        </message>
    </context>
    <context>
        <name>CPlaybackWidget</name>
        <message>
            <source>Open File</source>
            <translation>打开文件</translation>
        </message>
        <message>
            <source>Record File</source>
            <translation>录像文件</translation>
        </message>
        <message>
            <source>Toggle</source>
            <translation>切换</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>本地</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Cannot play %1: the file holds no video that this program reads</source>
            <translation>无法播放 %1：文件中没有本程序能读取的视频</translation>
        </message>
        <message>
            <source>Cannot play %1: the file does not exist</source>
            <translation>无法播放 %1：文件不存在</translation>
        </message>
        <message>
            <source>Cannot play %1: the file cannot be read</source>
            <translation>无法播放 %1：无法读取文件</translation>
        </message>
        <message>
            <source>This window is playing. Close the video first.</source>
            <translation>该窗口正在播放。请先关闭视频。</translation>
        </message>
        <message>
            <source>This function is not supported.</source>
            <translation>不支持此功能。</translation>
        </message>
        <message>
            <source>Could not open the file: the recording's path is too long.</source>
            <translation>无法打开文件：录像文件路径过长。</translation>
        </message>
        <message>
            <source>Device %1, channel %2 is playing. Close this channel first.</source>
            <translation>设备%1的通道%2正在播放。请先关闭该通道。</translation>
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
            <translation>预置点：</translation>
        </message>
        <message>
            <source>Stay Time</source>
            <translation>停留时间</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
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
            <translation>已将预置点%1加入巡航%2。</translation>
        </message>
        <message>
            <source>Preset %1 was taken out of cruise %2. The preset itself is kept.</source>
            <translation>已将预置点%1从巡航%2中移除，预置点本身仍保留。</translation>
        </message>
        <message>
            <source>Cruise %1 cleared. Its presets are kept.</source>
            <translation>已清空巡航%1，其中的预置点仍保留。</translation>
        </message>
    </context>
    <context>
        <name>CPtzCtrlPanel</name>
        <message>
            <source>PTZ</source>
            <translation>云台</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>步长</translation>
        </message>
        <message>
            <source>Preset:</source>
            <translation>预置点：</translation>
        </message>
        <message>
            <source>Cruise:</source>
            <translation>巡航：</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>变倍</translation>
        </message>
        <message>
            <source>Iris</source>
            <translation>光圈</translation>
        </message>
        <message>
            <source>Focus</source>
            <translation>聚焦</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>变倍-</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>变倍+</translation>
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
            <translation>聚焦-</translation>
        </message>
        <message>
            <source>Focus Far</source>
            <translation>聚焦+</translation>
        </message>
    </context>
    <context>
        <name>CRealPlayWidget</name>
        <message>
            <source>Toggle</source>
            <translation>切换</translation>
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
            <translation>没有轮巡方案</translation>
        </message>
        <message>
            <source>%1 of the %2 channels opened: the view shows no more windows. Choose more windows to open them all.</source>
            <translation>已打开 %2 个通道中的 %1 个：视图中没有更多窗口。请选择更多窗口以全部打开。</translation>
        </message>
        <message>
            <source>Preset %1 set</source>
            <translation>预置点 %1 已设置</translation>
        </message>
        <message>
            <source>Preset %1 deleted</source>
            <translation>预置点 %1 已删除</translation>
        </message>
        <message>
            <source>Restart the device %1?</source>
            <translation>确定要重启设备“%1”吗？</translation>
        </message>
        <message>
            <source>View added</source>
            <translation>视图已添加</translation>
        </message>
        <message>
            <source>The view was not added: no video is playing</source>
            <translation>未添加视图：没有正在播放的视频</translation>
        </message>
        <message>
            <source>The view was not added: a view of that name exists</source>
            <translation>未添加视图：同名视图已存在</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>没有权限。</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Could not read the view.</source>
            <translation>无法读取视图。</translation>
        </message>
        <message>
            <source>Preset %1 could not be set.</source>
            <translation>预置点 %1 设置失败。</translation>
        </message>
        <message>
            <source>Preset %1 could not be deleted.</source>
            <translation>预置点 %1 删除失败。</translation>
        </message>
        <message>
            <source>Could not go to preset %1: the device does not have it, or did not answer.</source>
            <translation>无法转到预置点 %1：设备没有该预置点，或设备未响应。</translation>
        </message>
        <message>
            <source>Not recording: disk full</source>
            <translation>未录像：磁盘已满</translation>
        </message>
        <message>
            <source>Not recording: no record disk</source>
            <translation>未录像：无录像磁盘</translation>
        </message>
        <message>
            <source>Not recording: not written</source>
            <translation>未录像：无法写入</translation>
        </message>
        <message>
            <source>Not recording since %1: %2</source>
            <translation>自 %1 起未录像：%2</translation>
        </message>
    </context>
    <context>
        <name>CRebootDialog</name>
        <message>
            <source>Reboot</source>
            <translation>重启</translation>
        </message>
    </context>
    <context>
        <name>CRecordConfig</name>
        <message>
            <source>Redundancy</source>
            <translation>冗余</translation>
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
            <translation>录像长度</translation>
        </message>
        <message>
            <source>Pre-record</source>
            <translation>预录</translation>
        </message>
        <message>
            <source>Enter the record length</source>
            <translation>请输入录像长度</translation>
        </message>
        <message>
            <source>minutes</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>The begin time must be earlier than the end time.</source>
            <translation>开始时间必须早于结束时间。</translation>
        </message>
        <message>
            <source>The record length must be from %1 to %2 minutes.</source>
            <translation>录像长度必须为%1到%2分钟。</translation>
        </message>
    </context>
    <context>
        <name>CRecordOperationDelegate</name>
        <message>
            <source>Go to File</source>
            <translation>转到文件</translation>
        </message>
        <message>
            <source>Cancel Download</source>
            <translation>取消下载</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Download by Time</source>
            <translation>按时间下载</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanDeviceSetWidget</name>
        <message>
            <source>Plan Channel No.</source>
            <translation>计划通道号</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>Channel</source>
            <translation>通道</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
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
            <translation>保存配置失败！</translation>
        </message>
        <message>
            <source>Remove this Config</source>
            <translation>删除此配置</translation>
        </message>
        <message>
            <source>Plan Channel %1</source>
            <translation>计划通道%1</translation>
        </message>
        <message>
            <source>%1 does not exist</source>
            <translation>%1 不存在</translation>
        </message>
        <message>
            <source>Channel %1</source>
            <translation>通道%1</translation>
        </message>
        <message>
            <source>Cloud ID</source>
            <translation>云ID</translation>
        </message>
        <message>
            <source>Not Configured</source>
            <translation>未配置</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>MAC</source>
            <translation>MAC</translation>
        </message>
        <message>
            <source>Channel %1: %2</source>
            <translation>通道%1：%2</translation>
        </message>
        <message>
            <source>Not logged in to the device; it cannot be added.</source>
            <translation>未登录设备，无法添加。</translation>
        </message>
        <message>
            <source>This device has been added already.</source>
            <translation>该设备已添加。</translation>
        </message>
        <message>
            <source>Overwrite the settings of %1?</source>
            <translation>确定要覆盖%1的配置吗？</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已保存。</translation>
        </message>
        <message>
            <source>Select a record plan channel.</source>
            <translation>请选择一个录像计划通道。</translation>
        </message>
        <message>
            <source>Tick the rows to remove.</source>
            <translation>请勾选要删除的行。</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanDiskSetWidget</name>
        <message>
            <source>Disk Reserve Space:</source>
            <translation>硬盘预留空间：</translation>
        </message>
        <message>
            <source>GB</source>
            <translation>GB</translation>
        </message>
        <message>
            <source>File Packet Time:</source>
            <translation>文件打包时间：</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆盖</translation>
        </message>
        <message>
            <source>Alarm Record Time</source>
            <translation>报警录像时间</translation>
        </message>
        <message>
            <source>s</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Disk No.</source>
            <translation>硬盘号</translation>
        </message>
        <message>
            <source>Total Capacity(GB)</source>
            <translation>总容量(GB)</translation>
        </message>
        <message>
            <source>Used Capacity(GB)</source>
            <translation>已用容量(GB)</translation>
        </message>
        <message>
            <source>Remaining Capacity(GB)</source>
            <translation>剩余容量(GB)</translation>
        </message>
        <message>
            <source>Remaining Percentage(%)</source>
            <translation>剩余百分比(%)</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>min</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>The reserved space is larger than a disk. Save anyway?</source>
            <translation>预留空间大于磁盘空间。仍要保存吗？</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanPeriodWidget</name>
        <message>
            <source>Record Plan Time</source>
            <translation>录像计划时间</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>普通</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>报警</translation>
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
            <translation>整周</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>时间段%1</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanTimeSetWidget</name>
        <message>
            <source>Record Channel</source>
            <translation>录像通道</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>普通</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>报警</translation>
        </message>
        <message>
            <source>Week Plan</source>
            <translation>周计划</translation>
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
            <translation>复制</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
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
            <translation>保存配置失败！</translation>
        </message>
        <message>
            <source>Motion Alarm</source>
            <translation>移动侦测报警</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>%1: Channel %2</source>
            <translation>%1：通道%2</translation>
        </message>
        <message>
            <source>The schedule has changed. Save it?</source>
            <translation>时间表已更改。是否保存？</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>已保存</translation>
        </message>
        <message>
            <source>Defaults restored</source>
            <translation>已恢复默认</translation>
        </message>
    </context>
    <context>
        <name>CRecordPlanWidget</name>
        <message>
            <source>Device Set</source>
            <translation>设备设置</translation>
        </message>
        <message>
            <source>Disk Set</source>
            <translation>硬盘设置</translation>
        </message>
        <message>
            <source>Time Set</source>
            <translation>时间设置</translation>
        </message>
    </context>
    <context>
        <name>CRecordSettings</name>
        <message>
            <source>%1-%2(MB)</source>
            <translation>%1-%2(MB)</translation>
        </message>
        <message>
            <source>Storage Setting</source>
            <translation>存储设置</translation>
        </message>
        <message>
            <source>Record Path</source>
            <translation>录像路径</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Disk Reserve Space:</source>
            <translation>硬盘预留空间：</translation>
        </message>
        <message>
            <source>File Packet Time:</source>
            <translation>文件打包时间：</translation>
        </message>
        <message>
            <source>When the storage space is full</source>
            <translation>存储空间满时</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>停止录像</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆盖</translation>
        </message>
        <message>
            <source>Windows</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Enable Record</source>
            <translation>启用录像</translation>
        </message>
        <message>
            <source>Time Span:</source>
            <translation>时间段：</translation>
        </message>
        <message>
            <source>To</source>
            <translation>至</translation>
        </message>
        <message>
            <source>Copy Plan</source>
            <translation>复制计划</translation>
        </message>
        <message>
            <source>Paste Plan</source>
            <translation>粘贴计划</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Restore Default</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Save config failed!</source>
            <translation>保存配置失败！</translation>
        </message>
        <message>
            <source>Please select a plan to copy first!</source>
            <translation>请先选择要复制的计划！</translation>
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
            <translation>已保存，但未选择录像磁盘：无法录像。</translation>
        </message>
        <message>
            <source>%1-%2(minute)</source>
            <translation>%1-%2（分钟）</translation>
        </message>
        <message>
            <source>The folder %1 cannot be used for recording: %2</source>
            <translation>文件夹 %1 无法用于录像：%2</translation>
        </message>
        <message>
            <source>Recordings started by hand are cut every %1 minutes.</source>
            <translation>手动录像每%1分钟分割为一个文件。</translation>
        </message>
        <message>
            <source>Record Plan</source>
            <translation>录像计划</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>Go to</source>
            <translation>转到</translation>
        </message>
        <message>
            <source>Record Settings</source>
            <translation>录像设置</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The start time must be earlier than the end time. Select another time.</source>
            <translation>开始时间必须早于结束时间。请选择其他时间。</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已保存。</translation>
        </message>
        <message>
            <source>Copy to Others</source>
            <translation>复制到其他</translation>
        </message>
        <message>
            <source>Restore the default record settings? The record plans of all 64 windows are deleted, no record disk stays chosen, the disk reserve space becomes %1 MB and the file packet time %2 minutes, and recording stops when the storage space is full. This is saved at once.</source>
            <translation>恢复默认录像设置吗？全部64个窗口的录像计划将被删除，所有录像磁盘将取消选择，硬盘预留空间改为%1 MB，文件打包时间改为%2分钟，存储空间满时停止录像。此更改会立即保存。</translation>
        </message>
        <message>
            <source>The windows have different record plans: choose a window to see its own. A plan changed here is given to all 64 windows by Apply; a change of the storage settings alone leaves every window's plan as it is.</source>
            <translation>各窗口的录像计划不同：请选择一个窗口查看其计划。在此处修改的计划会在点击“应用”后设置到全部64个窗口；只修改存储设置时，各窗口的计划保持不变。</translation>
        </message>
        <message>
            <source>The plan records nothing in window %1: it shows %2, a channel whose stream can be recorded only by hand (the window's Record button).</source>
            <translation>录像计划不会在窗口 %1 中录像：该窗口显示 %2，此通道的码流只能手动录像（使用窗口的“录像”按钮）。</translation>
        </message>
        <message>
            <source>The plan records nothing in windows %1: they show channels whose streams can be recorded only by hand (each window's Record button).</source>
            <translation>录像计划不会在窗口 %1 中录像：这些窗口显示的通道的码流只能手动录像（使用各窗口的“录像”按钮）。</translation>
        </message>
        <message>
            <source>Disk %1 does not have enough free space: at least %2 GB must be free.</source>
            <translation>磁盘%1剩余空间不足：至少需要%2 GB可用空间。</translation>
        </message>
    </context>
    <context>
        <name>CRecordVolumes</name>
        <message>
            <source>Not offered for recording: %1</source>
            <translation>以下卷不可用于录像：%1</translation>
        </message>
        <message>
            <source>, </source>
            <translation>、</translation>
        </message>
        <message>
            <source>%1 (read-only)</source>
            <translation>%1（只读）</translation>
        </message>
        <message>
            <source>%1 (not ready)</source>
            <translation>%1（未就绪）</translation>
        </message>
        <message>
            <source>%1 (this account cannot write there)</source>
            <translation>%1（此账户无法写入）</translation>
        </message>
        <message>
            <source>%1 (the system disk: it is offered only while no other volume can be recorded to, so that recordings stay off the disk the system runs from)</source>
            <translation>%1（系统盘：仅在没有其他可录像的卷时提供，使录像不占用系统所在的磁盘）</translation>
        </message>
    </context>
    <context>
        <name>CRemoteChannelCfgPanel</name>
        <message>
            <source>Protocal</source>
            <translation>协议</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>码流</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Extern Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <source>Remote Channel Config</source>
            <translation>远程通道配置</translation>
        </message>
        <message>
            <source>Remote Channels</source>
            <translation>远程通道配置</translation>
        </message>
        <message>
            <source>Configuration Name</source>
            <translation>配置名称</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>设备类型</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>远程通道</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>CRemoteChannelDlg</name>
        <message>
            <source>Remote Channel Config</source>
            <translation>远程通道配置</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>协议</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>码流</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Device Name</source>
            <translation>设备名称</translation>
        </message>
        <message>
            <source>MAC</source>
            <translation>MAC</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP地址</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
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
            <translation>配置名称</translation>
        </message>
        <message>
            <source>Device Type</source>
            <translation>设备类型</translation>
        </message>
        <message>
            <source>Remote Channel</source>
            <translation>远程通道</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>网络配置</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口号</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Extra Stream</source>
            <translation>辅码流</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>序列号</translation>
        </message>
        <message>
            <source>Configuration %1</source>
            <translation>配置%1</translation>
        </message>
        <message>
            <source>MAC Address</source>
            <translation>MAC地址</translation>
        </message>
        <message>
            <source>Device IP address changed.</source>
            <translation>设备IP地址已修改。</translation>
        </message>
        <message>
            <source>Could not change the device's IP address.</source>
            <translation>无法修改设备IP地址。</translation>
        </message>
        <message>
            <source>Device subnet mask changed.</source>
            <translation>设备子网掩码已修改。</translation>
        </message>
        <message>
            <source>Device default gateway changed.</source>
            <translation>设备默认网关已修改。</translation>
        </message>
        <message>
            <source>Device network settings changed.</source>
            <translation>设备网络设置已修改。</translation>
        </message>
    </context>
    <context>
        <name>CRemoteNetSetDlg</name>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>IP address error</source>
            <translation>IP地址错误</translation>
        </message>
        <message>
            <source>Gateway address error</source>
            <translation>网关地址错误</translation>
        </message>
        <message>
            <source>Subnet Mask</source>
            <translation>子网掩码</translation>
        </message>
        <message>
            <source>Default Gateway</source>
            <translation>默认网关</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>网络设置</translation>
        </message>
        <message>
            <source>IP Address</source>
            <translation>IP地址</translation>
        </message>
        <message>
            <source>Invalid subnet mask</source>
            <translation>子网掩码无效</translation>
        </message>
        <message>
            <source>The network settings are unchanged.</source>
            <translation>网络设置未改变。</translation>
        </message>
    </context>
    <context>
        <name>CResumeDefaultConfig</name>
        <message>
            <source>All Default</source>
            <translation>全部默认</translation>
        </message>
        <message>
            <source>General Config</source>
            <translation>常规配置</translation>
        </message>
        <message>
            <source>Encode Config</source>
            <translation>编码配置</translation>
        </message>
        <message>
            <source>Record Config</source>
            <translation>录像配置</translation>
        </message>
        <message>
            <source>Alarm Config</source>
            <translation>报警配置</translation>
        </message>
        <message>
            <source>Network Config</source>
            <translation>网络配置</translation>
        </message>
        <message>
            <source>Network Service</source>
            <translation>网络服务</translation>
        </message>
        <message>
            <source>Display Config</source>
            <translation>显示配置</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>Common Config</source>
            <translation>通用配置</translation>
        </message>
        <message>
            <source>Camera Parameter</source>
            <translation>摄像机参数</translation>
        </message>
        <message>
            <source>Select the items to restore to their defaults.</source>
            <translation>请选择要恢复默认的项目。</translation>
        </message>
        <message>
            <source>Restore these settings of the device to their defaults?</source>
            <translation>要将设备的以下配置恢复为默认值吗？</translation>
        </message>
        <message>
            <source>A restored network or user account can cut the device off from this program: it may answer at another address or port, or no longer take this program's login.</source>
            <translation>恢复网络配置或用户账户后，本程序可能无法再连接该设备：设备可能改用其他地址或端口，或不再接受本程序的登录。</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>恢复默认</translation>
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
            <translation>恢复默认配置：%1</translation>
        </message>
    </context>
    <context>
        <name>CRightsTableModel</name>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Authority</source>
            <translation>权限</translation>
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
            <translation>自动</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>手动</translation>
        </message>
        <message>
            <source>Week</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>Detect</source>
            <translation>侦测</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>报警</translation>
        </message>
        <message>
            <source>Period %1</source>
            <translation>时间段%1</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>普通</translation>
        </message>
    </context>
    <context>
        <name>CSnapConfig</name>
        <message>
            <source>Pre Snap</source>
            <translation>预抓拍</translation>
        </message>
        <message>
            <source>Pictures</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>The begin time must be earlier than the end time.</source>
            <translation>开始时间必须早于结束时间。</translation>
        </message>
    </context>
    <context>
        <name>CStayTimeEdit</name>
        <message>
            <source>The stay time must be from %1 to %2 seconds.</source>
            <translation>停留时间必须为%1到%2秒。</translation>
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
            <translation>日志保存时间</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Picture Path</source>
            <translation>图片路径</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Download Path</source>
            <translation>下载路径</translation>
        </message>
        <message>
            <source>Auto capture</source>
            <translation>自动抓图</translation>
        </message>
        <message>
            <source>second</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Remember login password</source>
            <translation>记住登录密码</translation>
        </message>
        <message>
            <source>Auto login</source>
            <translation>自动登录</translation>
        </message>
        <message>
            <source>Auto start application</source>
            <translation>开机自动启动</translation>
        </message>
        <message>
            <source>Auto Switching between Sub Stream and Main Stream</source>
            <translation>主子码流自动切换</translation>
        </message>
        <message>
            <source>Resume the last preview status</source>
            <translation>恢复上次预览状态</translation>
        </message>
        <message>
            <source>Show Wizard</source>
            <translation>显示向导</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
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
            <translation>打开目录</translation>
        </message>
        <message>
            <source>Download path is too long, please reset the download path</source>
            <translation>下载路径过长，请重新设置下载路径</translation>
        </message>
        <message>
            <source>The autostart entry %1 could not be saved: %2</source>
            <translation>无法保存自动启动项 %1：%2</translation>
        </message>
        <message>
            <source>Do you want to restart this application immediately?</source>
            <translation>是否立即重启本程序？</translation>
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
            <translation>报警列表条数</translation>
        </message>
        <message>
            <source>Picture Path: %1</source>
            <translation>图片路径：%1</translation>
        </message>
        <message>
            <source>Download Path: %1</source>
            <translation>下载路径：%1</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>30 days</source>
            <translation>30天</translation>
        </message>
        <message>
            <source>60 days</source>
            <translation>60天</translation>
        </message>
        <message>
            <source>90 days</source>
            <translation>90天</translation>
        </message>
        <message>
            <source>Saved.</source>
            <translation>已保存。</translation>
        </message>
        <message>
            <source>Show Startup Wizard</source>
            <translation>显示开机向导</translation>
        </message>
        <message>
            <source>The auto capture interval must be from %1 to %2 seconds.</source>
            <translation>自动抓图时间间隔必须为%1到%2秒。</translation>
        </message>
    </context>
    <context>
        <name>CSystemConfig</name>
        <message>
            <source>DST</source>
            <translation>夏令时</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>System Time</source>
            <translation>系统时间</translation>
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
            <translation>24小时</translation>
        </message>
        <message>
            <source>12H</source>
            <translation>12小时</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>Date Format</source>
            <translation>日期格式</translation>
        </message>
        <message>
            <source>Date Separator</source>
            <translation>日期分隔符</translation>
        </message>
        <message>
            <source>Time Format</source>
            <translation>时间格式</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Operation When Disk Full</source>
            <translation>硬盘满时操作</translation>
        </message>
        <message>
            <source>Video Standard</source>
            <translation>视频制式</translation>
        </message>
        <message>
            <source>Standby Time</source>
            <translation>待机时间</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英语</translation>
        </message>
        <message>
            <source>Italian</source>
            <translation>意大利语</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>西班牙语</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日语</translation>
        </message>
        <message>
            <source>Russian</source>
            <translation>俄语</translation>
        </message>
        <message>
            <source>French</source>
            <translation>法语</translation>
        </message>
        <message>
            <source>German</source>
            <translation>德语</translation>
        </message>
        <message>
            <source>Romanian</source>
            <translation>罗马尼亚语</translation>
        </message>
        <message>
            <source>Hungarian</source>
            <translation>匈牙利语</translation>
        </message>
        <message>
            <source>Finnish</source>
            <translation>芬兰语</translation>
        </message>
        <message>
            <source>Estonian</source>
            <translation>爱沙尼亚语</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韩语</translation>
        </message>
        <message>
            <source>Farsi</source>
            <translation>波斯语</translation>
        </message>
        <message>
            <source>Thai</source>
            <translation>泰语</translation>
        </message>
        <message>
            <source>Greek</source>
            <translation>希腊语</translation>
        </message>
        <message>
            <source>Vietnamese</source>
            <translation>越南语</translation>
        </message>
        <message>
            <source>Ukrainian</source>
            <translation>乌克兰语</translation>
        </message>
        <message>
            <source>Hebrew</source>
            <translation>希伯来语</translation>
        </message>
        <message>
            <source>Indonesian</source>
            <translation>印尼语</translation>
        </message>
        <message>
            <source>Arabic</source>
            <translation>阿拉伯语</translation>
        </message>
        <message>
            <source>Swedish</source>
            <translation>瑞典语</translation>
        </message>
        <message>
            <source>Czech</source>
            <translation>捷克语</translation>
        </message>
        <message>
            <source>Bulgarian</source>
            <translation>保加利亚语</translation>
        </message>
        <message>
            <source>Dutch</source>
            <translation>荷兰语</translation>
        </message>
        <message>
            <source>Time Zone</source>
            <translation>时区</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>停止录像</translation>
        </message>
        <message>
            <source>Overwrite</source>
            <translation>覆盖</translation>
        </message>
        <message>
            <source>Chinese (Simplified)</source>
            <translation>简体中文</translation>
        </message>
        <message>
            <source>Chinese (Traditional)</source>
            <translation>繁体中文</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>葡萄牙语</translation>
        </message>
        <message>
            <source>Turkish</source>
            <translation>土耳其语</translation>
        </message>
        <message>
            <source>Polish</source>
            <translation>波兰语</translation>
        </message>
        <message>
            <source>Danish</source>
            <translation>丹麦语</translation>
        </message>
        <message>
            <source>Portuguese (Brazil)</source>
            <translation>巴西葡萄牙语</translation>
        </message>
        <message>
            <source>Slovak</source>
            <translation>斯洛伐克语</translation>
        </message>
    </context>
    <context>
        <name>CSystemConfigWidget</name>
        <message>
            <source>Basic Config</source>
            <translation>基本配置</translation>
        </message>
    </context>
    <context>
        <name>CSystemState</name>
        <message>
            <source>All CPUs: </source>
            <translation>总CPU状态： </translation>
        </message>
        <message>
            <source>%1 CPU: </source>
            <translation>%1 CPU占用：</translation>
        </message>
        <message>
            <source>Memory: </source>
            <translation>内存状态： </translation>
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
            <translation>云ID</translation>
        </message>
        <message>
            <source>Build Time</source>
            <translation>编译时间</translation>
        </message>
        <message>
            <source>Record Channels</source>
            <translation>录像通道数</translation>
        </message>
        <message>
            <source>Expansion Channels</source>
            <translation>扩展通道数</translation>
        </message>
        <message>
            <source>Alarm In Channels</source>
            <translation>报警输入数</translation>
        </message>
        <message>
            <source>Alarm Out Channels</source>
            <translation>报警输出数</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>未启用</translation>
        </message>
        <message>
            <source>Detecting DNS</source>
            <translation>正在检测DNS</translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>连接中</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Running Time</source>
            <translation>运行时间</translation>
        </message>
        <message>
            <source>NAT Status</source>
            <translation>NAT状态</translation>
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
            <translation>关闭</translation>
        </message>
        <message>
            <source>Maximize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>还原</translation>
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
            <translation>用户管理</translation>
        </message>
        <message>
            <source>Other Function</source>
            <translation>其他功能</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>恢复默认</translation>
        </message>
    </context>
    <context>
        <name>CTourConfigWidget</name>
        <message>
            <source>Config Tour List</source>
            <translation>配置轮巡列表</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete the tour project "%1"?</source>
            <translation>确定要删除轮巡方案“%1”吗？</translation>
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
            <translation>确认</translation>
        </message>
        <message>
            <source>Stop the tour first.</source>
            <translation>请先停止轮巡。</translation>
        </message>
    </context>
    <context>
        <name>CTourNodeWidget</name>
        <message>
            <source>Project 1</source>
            <translation>方案1</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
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
            <translation>名称：</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Main Stream</source>
            <translation>主码流</translation>
        </message>
        <message>
            <source>Sub Stream</source>
            <translation>子码流</translation>
        </message>
        <message>
            <source>Project %1</source>
            <translation>方案%1</translation>
        </message>
        <message>
            <source>Tour Project</source>
            <translation>轮巡方案</translation>
        </message>
        <message>
            <source>Stay Time:</source>
            <translation>停留时间：</translation>
        </message>
        <message>
            <source>s</source>
            <comment>unit after the stay time</comment>
            <translation>秒</translation>
        </message>
        <message>
            <source>No channel</source>
            <translation>未绑定通道</translation>
        </message>
        <message>
            <source>The channel is in this project already</source>
            <translation>该通道已在此方案中</translation>
        </message>
        <message>
            <source>Save and Continue</source>
            <translation>保存并继续</translation>
        </message>
        <message>
            <source>At most %1 windows.</source>
            <translation>窗口数最多为%1</translation>
        </message>
        <message>
            <source>A name cannot contain single quotes (').</source>
            <translation>名称不能包含单引号（'）。</translation>
        </message>
    </context>
    <context>
        <name>CTourSchemeDlg</name>
        <message>
            <source>Plan name:</source>
            <translation>方案名称：</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>描述：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Tour Scheme</source>
            <translation>轮巡方案</translation>
        </message>
    </context>
    <context>
        <name>CTourViewWidget</name>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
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
            <translation>云台</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>User Rights</source>
            <translation>用户权限</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Authority</source>
            <translation>权限</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Device Settings</source>
            <translation>设备配置</translation>
        </message>
        <message>
            <source>Device Manager</source>
            <translation>设备管理</translation>
        </message>
        <message>
            <source>Client Log</source>
            <translation>客户端日志</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>报警配置</translation>
        </message>
        <message>
            <source>E-Map</source>
            <translation>电子地图</translation>
        </message>
        <message>
            <source>Client Settings</source>
            <translation>客户端配置</translation>
        </message>
    </context>
    <context>
        <name>CUserInfoWidget</name>
        <message>
            <source>Name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <translation>确认：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>A user name cannot begin with &amp;</source>
            <translation>用户名不能以&amp;开头</translation>
        </message>
        <message>
            <source>A user name cannot contain &lt;&gt;.[ ] %"\ /|:*'?</source>
            <translation>用户名不能包含 &lt;&gt;.[ ] %"\ /|:*'?</translation>
        </message>
        <message>
            <source>The user exists already</source>
            <translation>用户已存在</translation>
        </message>
        <message>
            <source>The user could not be changed (error %1)</source>
            <translation>用户修改失败（错误 %1）</translation>
        </message>
        <message>
            <source>Enter a user name.</source>
            <translation>请输入用户名。</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <translation>两次输入的密码不一致。</translation>
        </message>
        <message>
            <source>Enter a password.</source>
            <translation>请输入密码。</translation>
        </message>
    </context>
    <context>
        <name>CUserListWidget</name>
        <message>
            <source>User List</source>
            <translation>用户列表</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>删除用户</translation>
        </message>
        <message>
            <source>Delete the user "%1"? The user can no longer log in.</source>
            <translation>删除用户“%1”？该用户将无法再登录。</translation>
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
            <translation>分组</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Group Name</source>
            <translation>组名</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>A group name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>分组名称不能为空，不能包含 . [ ] % " 或 \，也不能以 &amp; 开头</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerAddUser</name>
        <message>
            <source>Sharable</source>
            <translation>可共享</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>分组</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>确认密码</translation>
        </message>
        <message>
            <source>A user name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>用户名不能为空，不能包含 . [ ] % " 或 \，也不能以 &amp; 开头</translation>
        </message>
        <message>
            <source>The password and its confirmation do not match.</source>
            <translation>密码与确认密码不一致。</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerConfig</name>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>No.</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>分组</translation>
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
            <translation>备份</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Edit User</source>
            <translation>修改用户</translation>
        </message>
        <message>
            <source>Edit Group</source>
            <translation>修改分组</translation>
        </message>
        <message>
            <source>Change Password</source>
            <translation>修改密码</translation>
        </message>
        <message>
            <source>Add User</source>
            <translation>添加用户</translation>
        </message>
        <message>
            <source>Add Group</source>
            <translation>添加分组</translation>
        </message>
        <message>
            <source>Delete User</source>
            <translation>删除用户</translation>
        </message>
        <message>
            <source>Delete Group</source>
            <translation>删除分组</translation>
        </message>
        <message>
            <source>There can be at most 60 users.</source>
            <translation>最多只能有60个用户。</translation>
        </message>
        <message>
            <source>There can be at most 50 groups.</source>
            <translation>最多只能有50个分组。</translation>
        </message>
        <message>
            <source>Select a user.</source>
            <translation>请选择一个用户。</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>用户不存在。</translation>
        </message>
        <message>
            <source>Delete this user?</source>
            <translation>删除此用户？</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>账户管理</translation>
        </message>
        <message>
            <source>Alarm Settings</source>
            <translation>报警配置</translation>
        </message>
        <message>
            <source>Alarm Inputs and Outputs</source>
            <translation>报警输入输出</translation>
        </message>
        <message>
            <source>Auto Maintenance</source>
            <translation>自动维护</translation>
        </message>
        <message>
            <source>Channel Names</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>Serial Port Settings</source>
            <translation>串口配置</translation>
        </message>
        <message>
            <source>Control Panel</source>
            <translation>控制面板</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>恢复默认配置</translation>
        </message>
        <message>
            <source>Delete Log</source>
            <translation>删除日志</translation>
        </message>
        <message>
            <source>Encoding Settings</source>
            <translation>编码配置</translation>
        </message>
        <message>
            <source>General Settings</source>
            <translation>常规配置</translation>
        </message>
        <message>
            <source>Change Language</source>
            <translation>修改语言</translation>
        </message>
        <message>
            <source>Change Video Standard</source>
            <translation>修改视频制式</translation>
        </message>
        <message>
            <source>Live View, Channel %1</source>
            <translation>预览通道%1</translation>
        </message>
        <message>
            <source>Network Settings</source>
            <translation>网络配置</translation>
        </message>
        <message>
            <source>Output Settings</source>
            <translation>输出配置</translation>
        </message>
        <message>
            <source>PTZ Control</source>
            <translation>云台控制</translation>
        </message>
        <message>
            <source>PTZ Settings</source>
            <translation>云台配置</translation>
        </message>
        <message>
            <source>View Log</source>
            <translation>查询日志</translation>
        </message>
        <message>
            <source>Tour Settings</source>
            <translation>轮巡配置</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>Recording Settings</source>
            <translation>录像配置</translation>
        </message>
        <message>
            <source>Playback, Channel %1</source>
            <translation>回放通道%1</translation>
        </message>
        <message>
            <source>Shut Down</source>
            <translation>关机</translation>
        </message>
        <message>
            <source>Storage Management</source>
            <translation>存储管理</translation>
        </message>
        <message>
            <source>System Information</source>
            <translation>系统信息</translation>
        </message>
        <message>
            <source>System Upgrade</source>
            <translation>系统升级</translation>
        </message>
        <message>
            <source>Two-Way Talk</source>
            <translation>对讲</translation>
        </message>
        <message>
            <source>Video Settings</source>
            <translation>视频配置</translation>
        </message>
        <message>
            <source>IP Cameras</source>
            <translation>网络摄像机</translation>
        </message>
        <message>
            <source>IP Channel Management</source>
            <translation>数字通道管理</translation>
        </message>
        <message>
            <source>Color Settings</source>
            <translation>颜色配置</translation>
        </message>
        <message>
            <source>TV Output Adjustment</source>
            <translation>TV调节</translation>
        </message>
        <message>
            <source>Alarm Output Settings</source>
            <translation>报警输出配置</translation>
        </message>
        <message>
            <source>Live View</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Playback</source>
            <translation>回放</translation>
        </message>
        <message>
            <source>Import and Export</source>
            <translation>导入导出</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerDeleteGroup</name>
        <message>
            <source>Memo</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>分组</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Group Name</source>
            <translation>组名</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Delete the group "%1"?</source>
            <translation>删除分组“%1”？</translation>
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
            <translation>旧密码</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>新密码</translation>
        </message>
        <message>
            <source>Confirm Password</source>
            <translation>确认密码</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>The new password and its confirmation do not match.</source>
            <translation>新密码与确认密码不一致。</translation>
        </message>
    </context>
    <context>
        <name>CUserManagerModifyUser</name>
        <message>
            <source>Sharable</source>
            <translation>可共享</translation>
        </message>
        <message>
            <source>User</source>
            <translation>用户</translation>
        </message>
        <message>
            <source>Memo</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>分组</translation>
        </message>
        <message>
            <source>Modify</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>User Name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>A user name cannot be empty, contain . [ ] % " or \, or begin with &amp;</source>
            <translation>用户名不能为空，不能包含 . [ ] % " 或 \，也不能以 &amp; 开头</translation>
        </message>
    </context>
    <context>
        <name>CVDBlindDetect</name>
        <message>
            <source>Sensitivity</source>
            <translation>灵敏度</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
    </context>
    <context>
        <name>CVDDetectPage</name>
        <message>
            <source>Enable</source>
            <translation>启用</translation>
        </message>
    </context>
    <context>
        <name>CVDMotionDetect</name>
        <message>
            <source>Sensitivity</source>
            <translation>灵敏度</translation>
        </message>
        <message>
            <source>Region</source>
            <translation>区域</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Motion Detection</source>
            <translation>移动侦测</translation>
        </message>
    </context>
    <context>
        <name>CVDVideoLoss</name>
        <message>
            <source>Video Loss</source>
            <translation>视频丢失</translation>
        </message>
    </context>
    <context>
        <name>CVToolBtnPanel</name>
        <message>
            <source>Maximize Window</source>
            <translation>最大化窗口</translation>
        </message>
        <message>
            <source>Save View</source>
            <translation>保存视图</translation>
        </message>
        <message>
            <source>Tour</source>
            <translation>轮巡</translation>
        </message>
        <message numerus="yes">
            <source>%n Split</source>
            <translation>
                <numerusform>%n画面</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>CVideoDetectConfig</name>
        <message>
            <source>Motion Detect</source>
            <translation>移动侦测</translation>
        </message>
        <message>
            <source>Camera Masking</source>
            <translation>视频遮挡</translation>
        </message>
        <message>
            <source>Video Loss</source>
            <translation>视频丢失</translation>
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
            <translation>向导</translation>
        </message>
        <message>
            <source>Add devices automatically</source>
            <translation>自动添加设备</translation>
        </message>
        <message>
            <source>Add devices manually</source>
            <translation>手动添加设备</translation>
        </message>
        <message>
            <source>Do not show next time</source>
            <translation>下次不再显示</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Please wait for the program to automatically add nearby devices</source>
            <translation>请等待程序自动添加附近的设备</translation>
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
            <translation>此操作可能修改搜索到的设备的IP地址，是否继续？</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Choose how to add devices.</source>
            <translation>选择添加设备的方式。</translation>
        </message>
    </context>
    <context>
        <name>ConfigPageHelpers</name>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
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
            <translation>%1 未能完整读取</translation>
        </message>
        <message>
            <source>%1 could not be read completely; the file as it was is kept as %2</source>
            <translation>%1 未能完整读取；原文件已保存为 %2</translation>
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
            <translation>较低</translation>
        </message>
        <message>
            <source>Middle</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Higher</source>
            <translation>较高</translation>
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
            <translation>过滤</translation>
        </message>
        <message>
            <source>Clear text</source>
            <translation>清除文本</translation>
        </message>
    </context>
    <context>
        <name>FolderCheck</name>
        <message>
            <source>The folder %1 does not exist.</source>
            <translation>文件夹 %1 不存在。</translation>
        </message>
        <message>
            <source>%1 is not a folder.</source>
            <translation>%1 不是文件夹。</translation>
        </message>
        <message>
            <source>The folder %1 cannot be written.</source>
            <translation>无法写入文件夹 %1。</translation>
        </message>
        <message>
            <source>The disk of the folder %1 is full.</source>
            <translation>文件夹 %1 所在的磁盘已满。</translation>
        </message>
    </context>
    <context>
        <name>GroupCommands</name>
        <message>
            <source>Remove the group "%1"? It holds no devices.</source>
            <translation>删除分组“%1”？该分组中没有设备。</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1，以及另外 %2 个</translation>
        </message>
        <message>
            <source>Remove the group "%1" and the devices in it: %2?</source>
            <translation>删除分组“%1”及其中的设备：%2？</translation>
        </message>
        <message>
            <source>Remove Group</source>
            <translation>删除分组</translation>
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
            <translation>默认分组</translation>
        </message>
    </context>
    <context>
        <name>LocaleTexts</name>
        <message>
            <source>%1 GB</source>
            <translation>%1GB</translation>
        </message>
        <message>
            <source>%1 MB</source>
            <translation>%1MB</translation>
        </message>
        <message>
            <source>%1 KB</source>
            <translation>%1KB</translation>
        </message>
        <message>
            <source>%1 h</source>
            <translation>%1小时</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1分钟</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1秒</translation>
        </message>
    </context>
    <context>
        <name>LogPageParts</name>
        <message>
            <source>Search</source>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Previous Page</source>
            <translation>上一页</translation>
        </message>
        <message>
            <source>Next Page</source>
            <translation>下一页</translation>
        </message>
    </context>
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Cannot open the client log</source>
            <translation>无法打开客户端日志</translation>
        </message>
        <message>
            <source>The client log (logs.db) could not be opened. The program goes on, but what it does is not logged until it starts again.</source>
            <translation>无法打开客户端日志（logs.db）。程序继续运行，但在重新启动之前不会记录其操作。</translation>
        </message>
    </context>
    <context>
        <name>QTVWallScene</name>
        <message>
            <source>Not in edit mode.</source>
            <translation>不在编辑模式。</translation>
        </message>
    </context>
    <context>
        <name>SerialLine</name>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Odd</source>
            <translation>奇校验</translation>
        </message>
        <message>
            <source>Even</source>
            <translation>偶校验</translation>
        </message>
        <message>
            <source>Mark</source>
            <translation>标记</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>空格</translation>
        </message>
    </context>
    <context>
        <name>SideBar</name>
        <message>
            <source>PTZ</source>
            <translation>云台</translation>
        </message>
        <message>
            <source>Video Color</source>
            <translation>视频颜色</translation>
        </message>
    </context>
    <context>
        <name>TileIcon</name>
        <message>
            <source>AC</source>
            <comment>Alarm Config</comment>
            <translation>报警</translation>
        </message>
        <message>
            <source>AI</source>
            <comment>Alarm Info</comment>
            <translation>警情</translation>
        </message>
        <message>
            <source>BK</source>
            <comment>Backup</comment>
            <translation>备份</translation>
        </message>
        <message>
            <source>BU</source>
            <comment>Batch Upgrade</comment>
            <translation>升级</translation>
        </message>
        <message>
            <source>CP</source>
            <comment>Camera Param</comment>
            <translation>图像</translation>
        </message>
        <message>
            <source>CM</source>
            <comment>Channel Manager</comment>
            <translation>通道</translation>
        </message>
        <message>
            <source>DC</source>
            <comment>Device Config</comment>
            <translation>配置</translation>
        </message>
        <message>
            <source>DM</source>
            <comment>Device Manager</comment>
            <translation>设备</translation>
        </message>
        <message>
            <source>DM</source>
            <comment>Disk Manager</comment>
            <translation>硬盘</translation>
        </message>
        <message>
            <source>EC</source>
            <comment>Encode Config</comment>
            <translation>编码</translation>
        </message>
        <message>
            <source>EX</source>
            <comment>Exception Handling</comment>
            <translation>异常</translation>
        </message>
        <message>
            <source>H</source>
            <comment>Home</comment>
            <translation>首页</translation>
        </message>
        <message>
            <source>Log</source>
            <comment>Log</comment>
            <translation>日志</translation>
        </message>
        <message>
            <source>Map</source>
            <comment>Map</comment>
            <translation>地图</translation>
        </message>
        <message>
            <source>M</source>
            <comment>Monitor</comment>
            <translation>预览</translation>
        </message>
        <message>
            <source>NW</source>
            <comment>Network</comment>
            <translation>网络</translation>
        </message>
        <message>
            <source>OV</source>
            <comment>Overlay</comment>
            <translation>叠加</translation>
        </message>
        <message>
            <source>PT</source>
            <comment>PTZ Config</comment>
            <translation>云台</translation>
        </message>
        <message>
            <source>PB</source>
            <comment>Playback</comment>
            <translation>回放</translation>
        </message>
        <message>
            <source>SN</source>
            <comment>Snap Config</comment>
            <translation>抓图</translation>
        </message>
        <message>
            <source>RS</source>
            <comment>Record Settings</comment>
            <translation>录像</translation>
        </message>
        <message>
            <source>SC</source>
            <comment>System Config</comment>
            <translation>系统</translation>
        </message>
        <message>
            <source>TC</source>
            <comment>Tour Config</comment>
            <translation>轮巡</translation>
        </message>
        <message>
            <source>UM</source>
            <comment>User Manager</comment>
            <translation>用户</translation>
        </message>
        <message>
            <source>VI</source>
            <comment>Version Info</comment>
            <translation>版本</translation>
        </message>
        <message>
            <source>VD</source>
            <comment>Video Detect</comment>
            <translation>侦测</translation>
        </message>
        <message>
            <source>TM</source>
            <comment>Tool Manager</comment>
            <translation>维护</translation>
        </message>
        <message>
            <source>Dec</source>
            <comment>Decoder</comment>
            <translation>解码</translation>
        </message>
        <message>
            <source>IN</source>
            <comment>Alarm Input</comment>
            <translation>输入</translation>
        </message>
        <message>
            <source>OUT</source>
            <comment>Alarm Output</comment>
            <translation>输出</translation>
        </message>
    </context>
    <context>
        <name>UserAccount</name>
        <message>
            <source>Add User Failed!</source>
            <translation>添加用户失败！</translation>
        </message>
        <message>
            <source>Add Group Failed!</source>
            <translation>添加分组失败！</translation>
        </message>
        <message>
            <source>Modify User Failed!</source>
            <translation>修改用户失败！</translation>
        </message>
        <message>
            <source>Modify Group Failed!</source>
            <translation>修改分组失败！</translation>
        </message>
        <message>
            <source>Modify Password Failed!</source>
            <translation>修改密码失败！</translation>
        </message>
        <message>
            <source>Delete User Failed!</source>
            <translation>删除用户失败！</translation>
        </message>
        <message>
            <source>Delete Group Failed!</source>
            <translation>删除分组失败！</translation>
        </message>
        <message>
            <source>Unknown Error!</source>
            <translation>未知错误！</translation>
        </message>
        <message>
            <source>User added.</source>
            <translation>用户已添加。</translation>
        </message>
        <message>
            <source>Group added.</source>
            <translation>分组已添加。</translation>
        </message>
        <message>
            <source>User changed.</source>
            <translation>用户已修改。</translation>
        </message>
        <message>
            <source>Group changed.</source>
            <translation>分组已修改。</translation>
        </message>
        <message>
            <source>Password changed.</source>
            <translation>密码已修改。</translation>
        </message>
        <message>
            <source>User deleted.</source>
            <translation>用户已删除。</translation>
        </message>
        <message>
            <source>Group deleted.</source>
            <translation>分组已删除。</translation>
        </message>
        <message>
            <source>The user already exists.</source>
            <translation>用户已存在。</translation>
        </message>
        <message>
            <source>The group already exists.</source>
            <translation>分组已存在。</translation>
        </message>
        <message>
            <source>The user does not exist.</source>
            <translation>用户不存在。</translation>
        </message>
        <message>
            <source>Wrong password.</source>
            <translation>密码错误。</translation>
        </message>
        <message>
            <source>This user is reserved.</source>
            <translation>该用户为保留用户。</translation>
        </message>
        <message>
            <source>This group still has users.</source>
            <translation>该分组下仍有用户。</translation>
        </message>
        <message>
            <source>The group does not exist.</source>
            <translation>分组不存在。</translation>
        </message>
    </context>
    <context>
        <name>cuartconfig</name>
        <message>
            <source>None</source>
            <translation>无</translation>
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
            <translation>测距</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>透明传输</translation>
        </message>
        <message>
            <source>Function</source>
            <translation>功能</translation>
        </message>
        <message>
            <source>Data Bits</source>
            <translation>数据位</translation>
        </message>
        <message>
            <source>Stop Bits</source>
            <translation>停止位</translation>
        </message>
        <message>
            <source>Parity</source>
            <translation>校验位</translation>
        </message>
        <message>
            <source>Baud Rate</source>
            <translation>波特率</translation>
        </message>
    </context>
    <context>
        <name>main</name>
        <message>
            <source>%1 is running</source>
            <translation>%1 正在运行</translation>
        </message>
        <message>
            <source>%1 cannot keep its data in %2: %3</source>
            <translation>%1 无法将数据保存在 %2：%3</translation>
        </message>
        <message>
            <source>The lock file %1 cannot be written</source>
            <translation>无法写入锁文件 %1</translation>
        </message>
    </context>
</TS>
