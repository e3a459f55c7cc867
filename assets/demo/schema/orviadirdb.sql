-- Schema of the directory database of the demo server.
-- Written by tools/demogen/generate.py from its model. Do not edit by hand.
-- Types such as DATETIME YEAR TO SECOND are quoted because SQLite reads no
-- keyword inside a type name. The quotes do not become part of the type.
-- Every statement ends with the only semicolon it contains.

CREATE TABLE tbl_SchemaInformation (
    ObjectID CHAR(36) NOT NULL,
    Product VARCHAR(32) NOT NULL,
    SchemaVersion INTEGER NOT NULL,
    IsCurrent SMALLINT NOT NULL,
    InstallTime "DATETIME YEAR TO SECOND",
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Location (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    LocationType SMALLINT NOT NULL,
    DialingPrefix VARCHAR(20),
    HostAddress VARCHAR(255),
    SmtpDomain VARCHAR(255),
    IsPrimary SMALLINT NOT NULL,
    PartitionObjectID CHAR(36),
    SearchSpaceObjectID CHAR(36),
    TimeZoneObjectID CHAR(36),
    Admin_UserObjectID CHAR(36),
    Admin_DistributionListObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_LocationVMS (
    ObjectID CHAR(36) NOT NULL,
    RemoteServerName VARCHAR(255),
    NetworkId INTEGER,
    LastReplication "DATETIME YEAR TO SECOND",
    ReplicationState SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_LocationAMIS (
    ObjectID CHAR(36) NOT NULL,
    NodeId VARCHAR(20),
    DeliveryNumber VARCHAR(40),
    OutboundPortGroupObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_LocationBridge (
    ObjectID CHAR(36) NOT NULL,
    BridgeServerAddress VARCHAR(255),
    NodeId VARCHAR(20),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_LocationVPIM (
    ObjectID CHAR(36) NOT NULL,
    DomainName VARCHAR(255),
    SmtpServerObjectID CHAR(36),
    AudioFormat VARCHAR(32),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_BridgeLocationPrefix (
    ObjectID CHAR(36) NOT NULL,
    LocationObjectID CHAR(36) NOT NULL,
    Prefix VARCHAR(20) NOT NULL,
    SortOrder SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Partition (
    ObjectID CHAR(36) NOT NULL,
    Name VARCHAR(64) NOT NULL,
    Description VARCHAR(255),
    LocationObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_SearchSpace (
    ObjectID CHAR(36) NOT NULL,
    Name VARCHAR(64) NOT NULL,
    Description VARCHAR(255),
    LocationObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_SearchSpaceMember (
    ObjectID CHAR(36) NOT NULL,
    SearchSpaceObjectID CHAR(36) NOT NULL,
    PartitionObjectID CHAR(36) NOT NULL,
    SortOrder SMALLINT NOT NULL,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_searchspacemember_searchspaceobjectid ON tbl_SearchSpaceMember (SearchSpaceObjectID);
CREATE INDEX ix_searchspacemember_partitionobjectid ON tbl_SearchSpaceMember (PartitionObjectID);

CREATE TABLE tbl_Cos (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MaxMsgLength INTEGER,
    MaxGreetingLength INTEGER,
    MaxNameLength INTEGER,
    CanRecordName SMALLINT,
    CanSendBroadcast SMALLINT,
    MaxPrivateLists SMALLINT,
    MaxListMembers SMALLINT,
    RestrictionTableObjectID CHAR(36),
    TransferRestrictionTableObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_User (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    FirstName VARCHAR(64),
    LastName VARCHAR(64),
    Title VARCHAR(64),
    Department VARCHAR(64),
    EmployeeId VARCHAR(20),
    LocationObjectID CHAR(36) NOT NULL,
    PartitionObjectID CHAR(36),
    CosObjectID CHAR(36),
    TimeZoneObjectID CHAR(36),
    LanguageCode INTEGER,
    IsAdministrator SMALLINT,
    CreationTime "DATETIME YEAR TO SECOND",
    ModificationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_user_locationobjectid ON tbl_User (LocationObjectID);
CREATE INDEX ix_user_cosobjectid ON tbl_User (CosObjectID);

CREATE TABLE tbl_UserSubscriber (
    ObjectID CHAR(36) NOT NULL,
    CallHandlerObjectID CHAR(36) NOT NULL,
    ExitCallActionObjectID CHAR(36),
    VoiceNameStreamFileObjectID CHAR(36),
    ListInDirectory SMALLINT,
    IsSetupComplete SMALLINT,
    UseBriefPrompts SMALLINT,
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_usersubscriber_callhandlerobjectid ON tbl_UserSubscriber (CallHandlerObjectID);

CREATE TABLE tbl_UserTemplate (
    ObjectID CHAR(36) NOT NULL,
    Alias VARCHAR(64) NOT NULL,
    IsDefault SMALLINT,
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_GlobalUser (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    FirstName VARCHAR(64),
    LastName VARCHAR(64),
    LocationObjectID CHAR(36) NOT NULL,
    PartitionObjectID CHAR(36),
    DigNetObjectID CHAR(36),
    IsLocal SMALLINT NOT NULL,
    ModificationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_globaluser_locationobjectid ON tbl_GlobalUser (LocationObjectID);

CREATE TABLE tbl_Alias (
    ObjectID CHAR(36) NOT NULL,
    Alias VARCHAR(64) NOT NULL,
    Object_GlobalUserObjectID CHAR(36),
    Object_DistributionListObjectID CHAR(36),
    Object_ContactObjectID CHAR(36),
    Object_UserObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_alias_alias ON tbl_Alias (Alias);
CREATE INDEX ix_alias_object_globaluserobjectid ON tbl_Alias (Object_GlobalUserObjectID);
CREATE INDEX ix_alias_object_distributionlistobjectid ON tbl_Alias (Object_DistributionListObjectID);
CREATE INDEX ix_alias_object_contactobjectid ON tbl_Alias (Object_ContactObjectID);

CREATE TABLE tbl_Contact (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    FirstName VARCHAR(64),
    LastName VARCHAR(64),
    TransferExtension VARCHAR(40),
    LocationObjectID CHAR(36),
    PartitionObjectID CHAR(36),
    ContactTemplateObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_ContactTemplate (
    ObjectID CHAR(36) NOT NULL,
    Alias VARCHAR(64) NOT NULL,
    DisplayName VARCHAR(64),
    LocationObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_DtmfAccessId (
    ObjectID CHAR(36) NOT NULL,
    DTMFAccessID VARCHAR(40) NOT NULL,
    PartitionObjectID CHAR(36) NOT NULL,
    IsPrimary SMALLINT NOT NULL,
    Parent_SubscriberObjectID CHAR(36),
    Parent_HandlerObjectID CHAR(36),
    Parent_DistributionListObjectID CHAR(36),
    Parent_LocationObjectID CHAR(36),
    Parent_ContactObjectID CHAR(36),
    Parent_GlobalUserObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_dtmfaccessid_dtmfaccessid ON tbl_DtmfAccessId (DTMFAccessID);
CREATE INDEX ix_dtmfaccessid_partitionobjectid ON tbl_DtmfAccessId (PartitionObjectID);
CREATE INDEX ix_dtmfaccessid_parent_subscriberobjectid ON tbl_DtmfAccessId (Parent_SubscriberObjectID);
CREATE INDEX ix_dtmfaccessid_parent_handlerobjectid ON tbl_DtmfAccessId (Parent_HandlerObjectID);
CREATE INDEX ix_dtmfaccessid_parent_distributionlistobjectid ON tbl_DtmfAccessId (Parent_DistributionListObjectID);
CREATE INDEX ix_dtmfaccessid_parent_globaluserobjectid ON tbl_DtmfAccessId (Parent_GlobalUserObjectID);

CREATE TABLE tbl_DistributionList (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    LocationObjectID CHAR(36),
    PartitionObjectID CHAR(36),
    OwnerUserObjectID CHAR(36),
    IsPublic SMALLINT,
    IsSystem SMALLINT,
    AllowContacts SMALLINT,
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_DistributionListMember (
    ObjectID CHAR(36) NOT NULL,
    DistributionListObjectID CHAR(36) NOT NULL,
    MemberUserObjectID CHAR(36),
    MemberDistributionListObjectID CHAR(36),
    MemberContactObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_distributionlistmember_distributionlistobjectid ON tbl_DistributionListMember (DistributionListObjectID);
CREATE INDEX ix_distributionlistmember_memberuserobjectid ON tbl_DistributionListMember (MemberUserObjectID);
CREATE INDEX ix_distributionlistmember_memberdistributionlistobjectid ON tbl_DistributionListMember (MemberDistributionListObjectID);

CREATE TABLE tbl_DistributionListSet (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_DistributionListSetMember (
    ObjectID CHAR(36) NOT NULL,
    DistributionListSetObjectID CHAR(36) NOT NULL,
    DistributionListObjectID CHAR(36) NOT NULL,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_CredentialPolicy (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MinLength SMALLINT,
    MaxDays SMALLINT,
    MaxHacks SMALLINT,
    LockoutMinutes INTEGER,
    HistoryCount SMALLINT,
    TrivialCheck SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Credential (
    ObjectID CHAR(36) NOT NULL,
    UserObjectID CHAR(36) NOT NULL,
    CredentialType SMALLINT NOT NULL,
    Credentials VARCHAR(128),
    CredMustChange SMALLINT,
    CantChange SMALLINT,
    DoesntExpire SMALLINT,
    Locked SMALLINT,
    HackCount SMALLINT,
    TimeChanged "DATETIME YEAR TO SECOND",
    TimeLockout "DATETIME YEAR TO SECOND",
    CredentialPolicyObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_credential_userobjectid ON tbl_Credential (UserObjectID);

CREATE TABLE tbl_UserCredentialHistory (
    ObjectID CHAR(36) NOT NULL,
    UserObjectID CHAR(36) NOT NULL,
    CredentialType SMALLINT NOT NULL,
    Credentials VARCHAR(128),
    TimeChanged "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_usercredentialhistory_userobjectid ON tbl_UserCredentialHistory (UserObjectID);

CREATE TABLE tbl_AccountLogonPolicy (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MaxFailedLogons SMALLINT,
    ResetMinutes INTEGER,
    LockoutMinutes INTEGER,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Role (
    ObjectID CHAR(36) NOT NULL,
    RoleName VARCHAR(64) NOT NULL,
    RoleDescription VARCHAR(255),
    IsEnabled SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Privilege (
    ObjectID CHAR(36) NOT NULL,
    PrivilegeName VARCHAR(64) NOT NULL,
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_RolePrivilegeMap (
    ObjectID CHAR(36) NOT NULL,
    RoleObjectID CHAR(36) NOT NULL,
    PrivilegeObjectID CHAR(36) NOT NULL,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_roleprivilegemap_roleobjectid ON tbl_RolePrivilegeMap (RoleObjectID);

CREATE TABLE tbl_Policy (
    ObjectID CHAR(36) NOT NULL,
    UserObjectID CHAR(36) NOT NULL,
    RoleObjectID CHAR(36),
    TargetHandlerObjectID CHAR(36),
    TargetDistributionListObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_policy_userobjectid ON tbl_Policy (UserObjectID);
CREATE INDEX ix_policy_targethandlerobjectid ON tbl_Policy (TargetHandlerObjectID);

CREATE TABLE tbl_TimeZone (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64) NOT NULL,
    BiasMinutes SMALLINT,
    UsesDaylightSaving SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_PhoneNumber (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    PhoneNumber VARCHAR(40) NOT NULL,
    PhoneType SMALLINT,
    SortOrder SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_phonenumber_subscriberobjectid ON tbl_PhoneNumber (SubscriberObjectID);

CREATE TABLE tbl_PersonalContact (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    FirstName VARCHAR(64),
    LastName VARCHAR(64),
    EmailAddress VARCHAR(255),
    CallerGlobalUserObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personalcontact_subscriberobjectid ON tbl_PersonalContact (SubscriberObjectID);

CREATE TABLE tbl_PersonalContactPhone (
    ObjectID CHAR(36) NOT NULL,
    PersonalContactObjectID CHAR(36) NOT NULL,
    PhoneNumber VARCHAR(40) NOT NULL,
    PhoneType SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personalcontactphone_personalcontactobjectid ON tbl_PersonalContactPhone (PersonalContactObjectID);

CREATE TABLE tbl_PersonalDestination (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    PhoneNumberObjectID CHAR(36),
    NotificationDeviceObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personaldestination_subscriberobjectid ON tbl_PersonalDestination (SubscriberObjectID);

CREATE TABLE tbl_PersonalDestinationGroup (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personaldestinationgroup_subscriberobjectid ON tbl_PersonalDestinationGroup (SubscriberObjectID);

CREATE TABLE tbl_PersonalDestinationGroupItem (
    ObjectID CHAR(36) NOT NULL,
    PersonalDestinationGroupObjectID CHAR(36) NOT NULL,
    PersonalDestinationObjectID CHAR(36) NOT NULL,
    SortOrder SMALLINT,
    RingSeconds SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personaldestinationgroupitem_personaldestinationgroupobjectid ON tbl_PersonalDestinationGroupItem (PersonalDestinationGroupObjectID);

CREATE TABLE tbl_PersonalGroup (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personalgroup_subscriberobjectid ON tbl_PersonalGroup (SubscriberObjectID);

CREATE TABLE tbl_PersonalGroupMember (
    ObjectID CHAR(36) NOT NULL,
    PersonalGroupObjectID CHAR(36) NOT NULL,
    PersonalContactObjectID CHAR(36),
    MemberGlobalUserObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personalgroupmember_personalgroupobjectid ON tbl_PersonalGroupMember (PersonalGroupObjectID);

CREATE TABLE tbl_PersonalGroupMemberSet (
    ObjectID CHAR(36) NOT NULL,
    PersonalRuleObjectID CHAR(36) NOT NULL,
    PersonalGroupObjectID CHAR(36) NOT NULL,
    IsExcluded SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_PersonalRuleSet (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    IsEnabled SMALLINT,
    ScheduleSetObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personalruleset_subscriberobjectid ON tbl_PersonalRuleSet (SubscriberObjectID);

CREATE TABLE tbl_PersonalRule (
    ObjectID CHAR(36) NOT NULL,
    PersonalRuleSetObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    RuleAction SMALLINT,
    PersonalDestinationGroupObjectID CHAR(36),
    SortOrder SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personalrule_personalrulesetobjectid ON tbl_PersonalRule (PersonalRuleSetObjectID);

CREATE TABLE tbl_PersonalRuleCaller (
    ObjectID CHAR(36) NOT NULL,
    PersonalRuleObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    CallerGlobalUserObjectID CHAR(36),
    CallerUserObjectID CHAR(36),
    CallerPhoneNumber VARCHAR(40),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_personalrulecaller_subscriberobjectid ON tbl_PersonalRuleCaller (SubscriberObjectID);
CREATE INDEX ix_personalrulecaller_callerglobaluserobjectid ON tbl_PersonalRuleCaller (CallerGlobalUserObjectID);

CREATE TABLE tbl_Handler (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    ObjectType SMALLINT NOT NULL,
    LocationObjectID CHAR(36),
    PartitionObjectID CHAR(36),
    LanguageCode INTEGER,
    TimeZoneObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_CallHandler (
    ObjectID CHAR(36) NOT NULL,
    IsPrimary SMALLINT NOT NULL,
    IsTemplate SMALLINT NOT NULL,
    Recipient_GlobalUserObjectID CHAR(36),
    Recipient_DistributionListObjectID CHAR(36),
    AfterMessageCallActionObjectID CHAR(36),
    ScheduleSetObjectID CHAR(36),
    TemplateObjectID CHAR(36),
    MaxMsgLength INTEGER,
    SendUrgentMsg SMALLINT,
    EditMsg SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_callhandler_recipient_globaluserobjectid ON tbl_CallHandler (Recipient_GlobalUserObjectID);

CREATE TABLE tbl_InterviewHandler (
    ObjectID CHAR(36) NOT NULL,
    Recipient_GlobalUserObjectID CHAR(36),
    Recipient_DistributionListObjectID CHAR(36),
    AfterMessageCallActionObjectID CHAR(36),
    SendUrgentMsg SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_InterviewQuestion (
    ObjectID CHAR(36) NOT NULL,
    InterviewHandlerObjectID CHAR(36) NOT NULL,
    QuestionNumber SMALLINT NOT NULL,
    QuestionText VARCHAR(255),
    MaxResponseSeconds SMALLINT,
    IsActive SMALLINT,
    StreamFileObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_interviewquestion_interviewhandlerobjectid ON tbl_InterviewQuestion (InterviewHandlerObjectID);

CREATE TABLE tbl_DirectoryHandler (
    ObjectID CHAR(36) NOT NULL,
    ExitCallActionObjectID CHAR(36),
    NoInputCallActionObjectID CHAR(36),
    NoSelectionCallActionObjectID CHAR(36),
    ZeroCallActionObjectID CHAR(36),
    SearchSpaceObjectID CHAR(36),
    SearchByFirstName SMALLINT,
    SayExtension SMALLINT,
    MaxMatches SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Greeting (
    CallHandlerObjectID CHAR(36) NOT NULL,
    GreetingType SMALLINT NOT NULL,
    Enabled SMALLINT,
    PlayWhat SMALLINT,
    AfterGreetingCallActionObjectID CHAR(36),
    TimeExpires "DATETIME YEAR TO SECOND",
    PlayRecordMessagePrompt SMALLINT,
    Reprompts SMALLINT,
    RepromptDelay SMALLINT,
    IgnoreDigits SMALLINT,
    PRIMARY KEY (CallHandlerObjectID, GreetingType)
);

CREATE TABLE tbl_GreetingStreamFile (
    CallHandlerObjectID CHAR(36) NOT NULL,
    GreetingType SMALLINT NOT NULL,
    LanguageCode INTEGER NOT NULL,
    StreamFileObjectID CHAR(36),
    PRIMARY KEY (CallHandlerObjectID, GreetingType, LanguageCode)
);

CREATE TABLE tbl_StreamFile (
    ObjectID CHAR(36) NOT NULL,
    FileName VARCHAR(255) NOT NULL,
    Duration INTEGER,
    ByteSize INTEGER,
    WaveFormatObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_WaveFormat (
    ObjectID CHAR(36) NOT NULL,
    FormatName VARCHAR(64) NOT NULL,
    FormatTag SMALLINT,
    Channels SMALLINT,
    SamplesPerSec INTEGER,
    BitsPerSample SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_CallAction (
    ObjectID CHAR(36) NOT NULL,
    Action SMALLINT NOT NULL,
    TargetConversation VARCHAR(64),
    TargetHandlerObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_callaction_targethandlerobjectid ON tbl_CallAction (TargetHandlerObjectID);

CREATE TABLE tbl_MenuEntry (
    ObjectID CHAR(36) NOT NULL,
    CallHandlerObjectID CHAR(36) NOT NULL,
    TouchtoneKey CHAR(1) NOT NULL,
    CallActionObjectID CHAR(36),
    Locked SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_menuentry_callhandlerobjectid ON tbl_MenuEntry (CallHandlerObjectID);

CREATE TABLE tbl_TransferOption (
    ObjectID CHAR(36) NOT NULL,
    CallHandlerObjectID CHAR(36) NOT NULL,
    TransferOptionType SMALLINT NOT NULL,
    Enabled SMALLINT,
    TransferToExtension SMALLINT,
    Extension VARCHAR(40),
    TransferType SMALLINT,
    RingsToWait SMALLINT,
    TimeExpires "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_transferoption_callhandlerobjectid ON tbl_TransferOption (CallHandlerObjectID);

CREATE TABLE tbl_Schedule (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    OwnerLocationObjectID CHAR(36),
    IsHoliday SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_ScheduleDetail (
    ObjectID CHAR(36) NOT NULL,
    ScheduleObjectID CHAR(36) NOT NULL,
    Subject VARCHAR(64),
    StartTime SMALLINT,
    EndTime SMALLINT,
    StartDate "DATETIME YEAR TO SECOND",
    EndDate "DATETIME YEAR TO SECOND",
    IsActiveMonday SMALLINT,
    IsActiveTuesday SMALLINT,
    IsActiveWednesday SMALLINT,
    IsActiveThursday SMALLINT,
    IsActiveFriday SMALLINT,
    IsActiveSaturday SMALLINT,
    IsActiveSunday SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_scheduledetail_scheduleobjectid ON tbl_ScheduleDetail (ScheduleObjectID);

CREATE TABLE tbl_ScheduleSet (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    OwnerLocationObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_ScheduleSetMemberMap (
    ObjectID CHAR(36) NOT NULL,
    ScheduleSetObjectID CHAR(36) NOT NULL,
    ScheduleObjectID CHAR(36) NOT NULL,
    IsExcluded SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_schedulesetmembermap_schedulesetobjectid ON tbl_ScheduleSetMemberMap (ScheduleSetObjectID);

CREATE TABLE tbl_RoutingRule (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    Type SMALLINT NOT NULL,
    State SMALLINT,
    SortOrder SMALLINT,
    Route_Action SMALLINT,
    Route_TargetConversation VARCHAR(64),
    Route_TargetHandlerObjectID CHAR(36),
    SearchSpaceObjectID CHAR(36),
    ScheduleSetObjectID CHAR(36),
    LanguageCode INTEGER,
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_routingrule_route_targethandlerobjectid ON tbl_RoutingRule (Route_TargetHandlerObjectID);

CREATE TABLE tbl_RoutingRuleParameter (
    ObjectID CHAR(36) NOT NULL,
    RoutingRuleObjectID CHAR(36) NOT NULL,
    ParameterName VARCHAR(32) NOT NULL,
    Operator SMALLINT,
    OperandValue VARCHAR(255),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_routingruleparameter_routingruleobjectid ON tbl_RoutingRuleParameter (RoutingRuleObjectID);

CREATE TABLE tbl_Conversation (
    ObjectID CHAR(36) NOT NULL,
    ConversationName VARCHAR(64) NOT NULL,
    DisplayName VARCHAR(64),
    IsSystem SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_KeyMapFile (
    ObjectID CHAR(36) NOT NULL,
    FileName VARCHAR(255) NOT NULL,
    ConversationObjectID CHAR(36),
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_DeviceCustomConvSetting (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    Device_DtmfAccessIdObjectID CHAR(36),
    SettingName VARCHAR(64) NOT NULL,
    SettingValue VARCHAR(255),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_devicecustomconvsetting_subscriberobjectid ON tbl_DeviceCustomConvSetting (SubscriberObjectID);

CREATE TABLE tbl_CustomConvSettingDefault (
    SettingName VARCHAR(64) NOT NULL,
    DefaultValue VARCHAR(255),
    Description VARCHAR(255),
    PRIMARY KEY (SettingName)
);

CREATE TABLE tbl_RestrictionTable (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    DefaultBlocked SMALLINT,
    MinDigits SMALLINT,
    MaxDigits SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_RestrictionPattern (
    ObjectID CHAR(36) NOT NULL,
    RestrictionTableObjectID CHAR(36) NOT NULL,
    NumberPattern VARCHAR(40) NOT NULL,
    Blocked SMALLINT,
    SortOrder SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_restrictionpattern_restrictiontableobjectid ON tbl_RestrictionPattern (RestrictionTableObjectID);

CREATE TABLE tbl_LocalizedText (
    ObjectID CHAR(36) NOT NULL,
    TextKey VARCHAR(64) NOT NULL,
    LanguageCode INTEGER NOT NULL,
    LocalizedText LVARCHAR(1024),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Agency (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    LocationObjectID CHAR(36),
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_AgencyExtensionRange (
    ObjectID CHAR(36) NOT NULL,
    AgencyObjectID CHAR(36) NOT NULL,
    RangeStart VARCHAR(40) NOT NULL,
    RangeEnd VARCHAR(40) NOT NULL,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_BroadcastMessage (
    ObjectID CHAR(36) NOT NULL,
    SenderGlobalUserObjectID CHAR(36),
    StreamFileObjectID CHAR(36),
    Subject VARCHAR(255),
    StartTime "DATETIME YEAR TO SECOND",
    EndTime "DATETIME YEAR TO SECOND",
    Priority SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_BroadcastMessageRecipient (
    ObjectID CHAR(36) NOT NULL,
    BroadcastMessageObjectID CHAR(36) NOT NULL,
    MemberLocationObjectID CHAR(36) NOT NULL,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaSwitchManufacturer (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64) NOT NULL,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaSwitchModel (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64) NOT NULL,
    MediaSwitchManufacturerObjectID CHAR(36) NOT NULL,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaSwitch (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MediaSwitchModelObjectID CHAR(36),
    LocationObjectID CHAR(36),
    IntegrationType SMALLINT,
    MwiOnCode VARCHAR(20),
    MwiOffCode VARCHAR(20),
    OperatorExtension VARCHAR(40),
    EncryptionKeyObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaSwitchTrunk (
    ObjectID CHAR(36) NOT NULL,
    MediaSwitchObjectID CHAR(36) NOT NULL,
    TrunkNumber VARCHAR(20) NOT NULL,
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaPortGroupTemplate (
    ObjectID CHAR(36) NOT NULL,
    TemplateNameDefault VARCHAR(64),
    MediaSwitchModelObjectID CHAR(36),
    Protocol SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaPortGroup (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MediaSwitchObjectID CHAR(36) NOT NULL,
    MediaPortGroupTemplateObjectID CHAR(36),
    MediaAnalogProtocolObjectID CHAR(36),
    MwiDelayMs INTEGER,
    IsEnabled SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_mediaportgroup_mediaswitchobjectid ON tbl_MediaPortGroup (MediaSwitchObjectID);

CREATE TABLE tbl_MediaPort (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MediaPortGroupObjectID CHAR(36) NOT NULL,
    MediaSwitchObjectID CHAR(36),
    PortNumber SMALLINT NOT NULL,
    AnswerCalls SMALLINT,
    MessageNotification SMALLINT,
    DialOut SMALLINT,
    TurnMwiOnOff SMALLINT,
    IsEnabled SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_mediaport_mediaportgroupobjectid ON tbl_MediaPort (MediaPortGroupObjectID);

CREATE TABLE tbl_MediaPortConfigState (
    ObjectID CHAR(36) NOT NULL,
    MediaPortObjectID CHAR(36) NOT NULL,
    ConfigState SMALLINT,
    LastChanged "DATETIME YEAR TO SECOND",
    LastError VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaPortGroupIPPort (
    ObjectID CHAR(36) NOT NULL,
    MediaPortGroupObjectID CHAR(36) NOT NULL,
    IPAddress VARCHAR(45),
    Port INTEGER,
    Transport SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_IPPortReservation (
    ObjectID CHAR(36) NOT NULL,
    VMSServerObjectID CHAR(36),
    IPAddress VARCHAR(45),
    PortStart INTEGER,
    PortEnd INTEGER,
    Purpose VARCHAR(64),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaRemoteService (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    HostOrIPAddress VARCHAR(255) NOT NULL,
    Port INTEGER,
    ServiceType SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaAnalogProtocol (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    DialToneFrequency INTEGER,
    DisconnectToneObjectID CHAR(36),
    FlashMs SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaSerialProtocol (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    BaudRate INTEGER,
    DataBits SMALLINT,
    Parity CHAR(1),
    StopBits SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MediaSerialMWI (
    ObjectID CHAR(36) NOT NULL,
    MediaSerialProtocolObjectID CHAR(36) NOT NULL,
    OnFormat VARCHAR(64),
    OffFormat VARCHAR(64),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_SerialLink (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MediaSwitchObjectID CHAR(36),
    MediaSerialProtocolObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_SerialLinkPort (
    ObjectID CHAR(36) NOT NULL,
    SerialLinkObjectID CHAR(36) NOT NULL,
    ComPort VARCHAR(20),
    VMSServerObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_DialogicTone (
    ObjectID CHAR(36) NOT NULL,
    ToneName VARCHAR(32) NOT NULL,
    Frequency1 INTEGER,
    Frequency2 INTEGER,
    OnTimeMs SMALLINT,
    OffTimeMs SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_DialogicTSPDevice (
    ObjectID CHAR(36) NOT NULL,
    DeviceName VARCHAR(64),
    BoardNumber SMALLINT,
    ChannelNumber SMALLINT,
    MediaPortObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_RTPCodecDef (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    PayloadType SMALLINT,
    ClockRate INTEGER,
    PacketMs SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_VMSServer (
    ObjectID CHAR(36) NOT NULL,
    ServerName VARCHAR(64) NOT NULL,
    IPAddress VARCHAR(45),
    LocationObjectID CHAR(36),
    IsClusterMaster SMALLINT,
    ClusterMasterObjectID CHAR(36),
    EncryptionKeyObjectID CHAR(36),
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_VMSRole (
    ObjectID CHAR(36) NOT NULL,
    RoleName VARCHAR(64) NOT NULL,
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_VMSServerRole (
    ObjectID CHAR(36) NOT NULL,
    VMSServerObjectID CHAR(36) NOT NULL,
    VMSRoleObjectID CHAR(36) NOT NULL,
    IsActive SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_VMSTemplate (
    ObjectID CHAR(36) NOT NULL,
    TemplateName VARCHAR(64) NOT NULL,
    Description VARCHAR(255),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_VMSRoleTemplate (
    ObjectID CHAR(36) NOT NULL,
    VMSTemplateObjectID CHAR(36) NOT NULL,
    VMSRoleObjectID CHAR(36) NOT NULL,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_NotificationDevice (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    DeviceKind SMALLINT NOT NULL,
    Active SMALLINT,
    PhoneNumber VARCHAR(40),
    MediaSwitchObjectID CHAR(36),
    ScheduleSetObjectID CHAR(36),
    RetriesOnBusy SMALLINT,
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_notificationdevice_subscriberobjectid ON tbl_NotificationDevice (SubscriberObjectID);

CREATE TABLE tbl_NotificationDeviceConversation (
    ObjectID CHAR(36) NOT NULL,
    ConversationObjectID CHAR(36),
    PromptForId SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_NotificationDevicePager (
    ObjectID CHAR(36) NOT NULL,
    PagerNumber VARCHAR(40),
    PagerMessage VARCHAR(64),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_NotificationDeviceSMS (
    ObjectID CHAR(36) NOT NULL,
    SMPPProviderObjectID CHAR(36),
    RecipientAddress VARCHAR(40),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_NotificationDeviceSMTP (
    ObjectID CHAR(36) NOT NULL,
    SmtpAddress VARCHAR(255),
    SmtpServerObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_NotificationDeviceMP3 (
    ObjectID CHAR(36) NOT NULL,
    SmtpAddress VARCHAR(255),
    AttachMessage SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_NotificationMwi (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MediaSwitchObjectID CHAR(36),
    Extension VARCHAR(40),
    Active SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_notificationmwi_subscriberobjectid ON tbl_NotificationMwi (SubscriberObjectID);

CREATE TABLE tbl_NotificationRule (
    ObjectID CHAR(36) NOT NULL,
    SubscriberObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    NotificationDeviceObjectID CHAR(36),
    ScheduleSetObjectID CHAR(36),
    Active SMALLINT,
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_notificationrule_subscriberobjectid ON tbl_NotificationRule (SubscriberObjectID);

CREATE TABLE tbl_NotificationRuleCriteria (
    ObjectID CHAR(36) NOT NULL,
    NotificationRuleObjectID CHAR(36) NOT NULL,
    MessageKind SMALLINT,
    UrgentOnly SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_NotificationRuleEvent (
    ObjectID CHAR(36) NOT NULL,
    NotificationRuleObjectID CHAR(36) NOT NULL,
    EventType SMALLINT,
    DelayMinutes SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_ExternalService (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    ServiceType SMALLINT,
    ServerName VARCHAR(255),
    IsEnabled SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_SmtpServer (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    DomainName VARCHAR(255),
    HostAddress VARCHAR(255),
    Port INTEGER,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_RemoteNetwork (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    LocalIdentity VARCHAR(64),
    RemoteIdentity VARCHAR(64),
    LocationObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MessageAgingPolicy (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    Enabled SMALLINT,
    DaysToDeleted SMALLINT,
    DaysToPurge SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_EncryptionKey (
    ObjectID CHAR(36) NOT NULL,
    Certificate LVARCHAR(4096),
    KeyType SMALLINT,
    ExpirationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_TaskPeriodic (
    ObjectID CHAR(36) NOT NULL,
    ClassName VARCHAR(128) NOT NULL,
    IntervalMinutes INTEGER,
    LastRun "DATETIME YEAR TO SECOND",
    NextRun "DATETIME YEAR TO SECOND",
    IsEnabled SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_Service (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    ServiceName VARCHAR(64),
    VMSServerObjectID CHAR(36),
    StartType SMALLINT,
    State SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_SMPPProvider (
    ObjectID CHAR(36) NOT NULL,
    TextName VARCHAR(64) NOT NULL,
    HostAddress VARCHAR(255),
    Port INTEGER,
    SystemId VARCHAR(32),
    Owner_SubscriberObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_SmtpAddress (
    ObjectID CHAR(36) NOT NULL,
    SMTPAddress VARCHAR(255) NOT NULL,
    Object_GlobalUserObjectID CHAR(36),
    Object_DistributionListObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_smtpaddress_object_globaluserobjectid ON tbl_SmtpAddress (Object_GlobalUserObjectID);

CREATE TABLE tbl_SmtpProxyAddress (
    ObjectID CHAR(36) NOT NULL,
    SMTPAddress VARCHAR(255) NOT NULL,
    Object_GlobalUserObjectID CHAR(36),
    Object_DistributionListObjectID CHAR(36),
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_TreeControlNode (
    ObjectID CHAR(36) NOT NULL,
    ParentObjectID CHAR(36),
    NodeName VARCHAR(64) NOT NULL,
    PageName VARCHAR(128),
    SortOrder SMALLINT,
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MailboxStoreMap (
    ObjectID CHAR(36) NOT NULL,
    DisplayName VARCHAR(64),
    MailDatabase VARCHAR(32) NOT NULL,
    ServerName VARCHAR(64),
    MaxSizeMB INTEGER,
    IsEnabled SMALLINT,
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (ObjectID)
);

CREATE TABLE tbl_MailboxMap (
    MailboxID CHAR(36) NOT NULL,
    UserObjectID CHAR(36) NOT NULL,
    MailboxStoreObjectID CHAR(36) NOT NULL,
    CreationTime "DATETIME YEAR TO SECOND",
    PRIMARY KEY (MailboxID)
);
CREATE INDEX ix_mailboxmap_userobjectid ON tbl_MailboxMap (UserObjectID);

CREATE TABLE tbl_Configuration (
    ObjectID CHAR(36) NOT NULL,
    ParentID CHAR(36),
    Type INTEGER NOT NULL,
    Name VARCHAR(64) NOT NULL,
    FullName VARCHAR(255) NOT NULL,
    HasChildNodes SMALLINT NOT NULL,
    ValueBool BOOLEAN,
    ValueDate "DATETIME YEAR TO SECOND",
    ValueFloat FLOAT,
    ValueGUID CHAR(36),
    ValueLong INTEGER,
    ValueString LVARCHAR(2048),
    PRIMARY KEY (ObjectID)
);
CREATE INDEX ix_configuration_fullname ON tbl_Configuration (FullName);

create view vw_Schemainformation as select s.ObjectID, s.Product, s.SchemaVersion, s.IsCurrent, s.InstallTime, s.Description from tbl_SchemaInformation s;
create view vw_Location as select l.ObjectID, l.DisplayName, l.LocationType, l.DialingPrefix, l.HostAddress, l.SmtpDomain, l.IsPrimary, d.DTMFAccessID, l.PartitionObjectID, l.SearchSpaceObjectID, l.TimeZoneObjectID, l.Admin_UserObjectID, l.Admin_DistributionListObjectID, l.CreationTime from tbl_Location l left outer join tbl_DtmfAccessId d on d.Parent_LocationObjectID = l.ObjectID and d.IsPrimary = 1;
create view vw_Partition as select p.ObjectID, p.Name, p.Description, p.LocationObjectID from tbl_Partition p;
create view vw_SearchSpace as select s.ObjectID, s.Name, s.Description, s.LocationObjectID from tbl_SearchSpace s;
create view vw_SearchSpaceMember as select m.ObjectID, m.SearchSpaceObjectID, s.Name as SearchSpaceName, m.PartitionObjectID, p.Name as PartitionName, m.SortOrder from tbl_SearchSpaceMember m inner join tbl_SearchSpace s on s.ObjectID = m.SearchSpaceObjectID inner join tbl_Partition p on p.ObjectID = m.PartitionObjectID;
create view vw_Cos as select c.ObjectID, c.DisplayName, c.MaxMsgLength, c.MaxGreetingLength, c.MaxNameLength, c.CanRecordName, c.CanSendBroadcast, c.MaxPrivateLists, c.MaxListMembers, c.RestrictionTableObjectID, c.TransferRestrictionTableObjectID, c.CreationTime from tbl_Cos c;
create view vw_User as select u.ObjectID, a.Alias, u.DisplayName, u.FirstName, u.LastName, u.Title, u.Department, u.EmployeeId, u.LocationObjectID, u.PartitionObjectID, u.CosObjectID, u.TimeZoneObjectID, u.LanguageCode, u.IsAdministrator, u.CreationTime, u.ModificationTime from tbl_User u inner join tbl_Alias a on a.Object_GlobalUserObjectID = u.ObjectID;
create view vw_Subscriber as select u.ObjectID, a.Alias, u.DisplayName, u.FirstName, u.LastName, d.DTMFAccessID, s.CallHandlerObjectID, s.ExitCallActionObjectID, u.LocationObjectID, u.PartitionObjectID, u.CosObjectID, u.Department, s.ListInDirectory, s.IsSetupComplete, s.UseBriefPrompts, u.CreationTime from tbl_User u inner join tbl_UserSubscriber s on s.ObjectID = u.ObjectID inner join tbl_Alias a on a.Object_GlobalUserObjectID = u.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_SubscriberObjectID = u.ObjectID and d.IsPrimary = 1;
create view vw_UserSearch as select u.ObjectID, a.Alias, u.DisplayName, u.FirstName, u.LastName, d.DTMFAccessID, d.PartitionObjectID from tbl_User u inner join tbl_Alias a on a.Object_GlobalUserObjectID = u.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_SubscriberObjectID = u.ObjectID and d.IsPrimary = 1;
create view vw_UserTemplate as select t.ObjectID, t.Alias, u.DisplayName, t.IsDefault, t.Description, u.CosObjectID, u.LocationObjectID, s.CallHandlerObjectID from tbl_UserTemplate t inner join tbl_User u on u.ObjectID = t.ObjectID inner join tbl_UserSubscriber s on s.ObjectID = t.ObjectID;
create view vw_GlobalUser as select g.ObjectID, a.Alias, g.DisplayName, g.FirstName, g.LastName, d.DTMFAccessID, g.DigNetObjectID, g.LocationObjectID, g.PartitionObjectID, g.IsLocal from tbl_GlobalUser g left outer join tbl_Alias a on a.Object_GlobalUserObjectID = g.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_GlobalUserObjectID = g.ObjectID and d.IsPrimary = 1;
create view vw_GlobalUserSearch as select g.ObjectID, g.DisplayName, g.FirstName, g.LastName, a.Alias, d.DTMFAccessID, d.PartitionObjectID, g.LocationObjectID from tbl_GlobalUser g left outer join tbl_Alias a on a.Object_GlobalUserObjectID = g.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_GlobalUserObjectID = g.ObjectID and d.IsPrimary = 1;
create view vw_Contact as select c.ObjectID, a.Alias, c.DisplayName, c.FirstName, c.LastName, d.DTMFAccessID, c.TransferExtension, c.LocationObjectID, c.PartitionObjectID, c.ContactTemplateObjectID from tbl_Contact c left outer join tbl_Alias a on a.Object_ContactObjectID = c.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_ContactObjectID = c.ObjectID and d.IsPrimary = 1;
create view vw_ContactSearch as select c.ObjectID, c.DisplayName, c.FirstName, c.LastName, d.DTMFAccessID, d.PartitionObjectID from tbl_Contact c left outer join tbl_DtmfAccessId d on d.Parent_ContactObjectID = c.ObjectID and d.IsPrimary = 1;
create view vw_ContactTemplate as select t.ObjectID, t.Alias, t.DisplayName, t.LocationObjectID from tbl_ContactTemplate t;
create view vw_DtmfAccessId as select d.ObjectID, d.DTMFAccessID, d.PartitionObjectID, d.IsPrimary, d.Parent_SubscriberObjectID, d.Parent_HandlerObjectID, d.Parent_DistributionListObjectID, d.Parent_LocationObjectID, d.Parent_ContactObjectID, d.Parent_GlobalUserObjectID from tbl_DtmfAccessId d;
create view vw_DtmfAccessId_ConversationSearch as select d.ObjectID, d.DTMFAccessID, d.PartitionObjectID, d.IsPrimary, d.Parent_SubscriberObjectID, d.Parent_HandlerObjectID, d.Parent_DistributionListObjectID, d.Parent_LocationObjectID, d.Parent_ContactObjectID, d.Parent_GlobalUserObjectID, m.SearchSpaceObjectID, m.SortOrder from tbl_DtmfAccessId d inner join tbl_SearchSpaceMember m on m.PartitionObjectID = d.PartitionObjectID;
create view vw_DistributionList as select l.ObjectID, a.Alias, l.DisplayName, d.DTMFAccessID, l.IsPublic, l.IsSystem, l.AllowContacts, l.OwnerUserObjectID, l.LocationObjectID, l.PartitionObjectID, l.CreationTime from tbl_DistributionList l left outer join tbl_Alias a on a.Object_DistributionListObjectID = l.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_DistributionListObjectID = l.ObjectID and d.IsPrimary = 1;
create view vw_DistributionListMember as select m.ObjectID, m.DistributionListObjectID, l.DisplayName as DistributionListDisplayName, m.MemberUserObjectID, m.MemberDistributionListObjectID, m.MemberContactObjectID, m.CreationTime from tbl_DistributionListMember m inner join tbl_DistributionList l on l.ObjectID = m.DistributionListObjectID;
create view vw_CredentialPolicy as select p.ObjectID, p.DisplayName, p.MinLength, p.MaxDays, p.MaxHacks, p.LockoutMinutes, p.HistoryCount, p.TrivialCheck from tbl_CredentialPolicy p;
create view vw_Credential as select c.ObjectID, c.UserObjectID, c.CredentialType, c.CredMustChange, c.CantChange, c.DoesntExpire, c.Locked, c.HackCount, c.TimeChanged, c.TimeLockout, c.CredentialPolicyObjectID from tbl_Credential c;
create view vw_Role as select r.ObjectID, r.RoleName, r.RoleDescription, r.IsEnabled from tbl_Role r;
create view vw_Privilege as select p.ObjectID, p.PrivilegeName, p.Description from tbl_Privilege p;
create view vw_RolePrivilegeMap as select m.ObjectID, m.RoleObjectID, r.RoleName, m.PrivilegeObjectID, p.PrivilegeName from tbl_RolePrivilegeMap m inner join tbl_Role r on r.ObjectID = m.RoleObjectID inner join tbl_Privilege p on p.ObjectID = m.PrivilegeObjectID;
create view vw_Policy as select p.ObjectID, p.UserObjectID, p.RoleObjectID, p.TargetHandlerObjectID, p.TargetDistributionListObjectID from tbl_Policy p;
create view vw_TimeZone as select t.ObjectID, t.DisplayName, t.BiasMinutes, t.UsesDaylightSaving from tbl_TimeZone t;
create view vw_PhoneNumber as select p.ObjectID, p.SubscriberObjectID, p.DisplayName, p.PhoneNumber, p.PhoneType, p.SortOrder from tbl_PhoneNumber p;
create view vw_PersonalContact as select c.ObjectID, c.SubscriberObjectID, c.DisplayName, c.FirstName, c.LastName, c.EmailAddress, c.CallerGlobalUserObjectID from tbl_PersonalContact c;
create view vw_PersonalContactPhone as select p.ObjectID, p.PersonalContactObjectID, p.PhoneNumber, p.PhoneType from tbl_PersonalContactPhone p;
create view vw_PersonalDestination as select d.ObjectID, d.SubscriberObjectID, d.DisplayName, d.PhoneNumberObjectID, d.NotificationDeviceObjectID from tbl_PersonalDestination d;
create view vw_PersonalDestinationGroup as select g.ObjectID, g.SubscriberObjectID, g.DisplayName from tbl_PersonalDestinationGroup g;
create view vw_PersonalDestinationGroupItem as select i.ObjectID, i.PersonalDestinationGroupObjectID, i.PersonalDestinationObjectID, i.SortOrder, i.RingSeconds from tbl_PersonalDestinationGroupItem i;
create view vw_PersonalGroup as select g.ObjectID, g.SubscriberObjectID, g.DisplayName from tbl_PersonalGroup g;
create view vw_PersonalGroupMember as select m.ObjectID, m.PersonalGroupObjectID, m.PersonalContactObjectID, m.MemberGlobalUserObjectID from tbl_PersonalGroupMember m;
create view vw_PersonalGroupMemberSet as select s.ObjectID, s.PersonalRuleObjectID, s.PersonalGroupObjectID, s.IsExcluded from tbl_PersonalGroupMemberSet s;
create view vw_PersonalRuleSet as select s.ObjectID, s.SubscriberObjectID, s.DisplayName, s.IsEnabled, s.ScheduleSetObjectID from tbl_PersonalRuleSet s;
create view vw_PersonalRule as select r.ObjectID, r.PersonalRuleSetObjectID, r.DisplayName, r.RuleAction, r.PersonalDestinationGroupObjectID, r.SortOrder from tbl_PersonalRule r;
create view vw_PersonalRuleCaller as select c.ObjectID, c.PersonalRuleObjectID, c.SubscriberObjectID, c.CallerGlobalUserObjectID, c.CallerPhoneNumber from tbl_PersonalRuleCaller c;
create view vw_Handler as select h.ObjectID, h.DisplayName, h.ObjectType, h.LocationObjectID, h.PartitionObjectID, h.LanguageCode, h.TimeZoneObjectID, h.CreationTime from tbl_Handler h;
create view vw_CallHandler as select h.ObjectID, h.DisplayName, d.DTMFAccessID, c.IsPrimary, c.IsTemplate, c.Recipient_GlobalUserObjectID as Recipient_SubscriberObjectID, c.Recipient_DistributionListObjectID, c.AfterMessageCallActionObjectID, c.ScheduleSetObjectID, c.TemplateObjectID, c.MaxMsgLength, c.SendUrgentMsg, c.EditMsg, h.LocationObjectID, h.PartitionObjectID, h.LanguageCode, h.CreationTime from tbl_Handler h inner join tbl_CallHandler c on c.ObjectID = h.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_HandlerObjectID = h.ObjectID and d.IsPrimary = 1;
create view vw_CallHandlerNonPrimary as select h.ObjectID, h.DisplayName, d.DTMFAccessID, c.IsPrimary, c.IsTemplate, c.Recipient_GlobalUserObjectID as Recipient_SubscriberObjectID, c.Recipient_DistributionListObjectID, c.AfterMessageCallActionObjectID, c.ScheduleSetObjectID, c.TemplateObjectID, c.MaxMsgLength, c.SendUrgentMsg, c.EditMsg, h.LocationObjectID, h.PartitionObjectID, h.LanguageCode, h.CreationTime from tbl_Handler h inner join tbl_CallHandler c on c.ObjectID = h.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_HandlerObjectID = h.ObjectID and d.IsPrimary = 1 where c.IsPrimary = 0 and c.IsTemplate = 0;
create view vw_CallHandler_ObjectLinks as select h.ObjectID, h.DisplayName, c.IsPrimary, c.IsTemplate, c.Recipient_GlobalUserObjectID, c.Recipient_DistributionListObjectID, c.AfterMessageCallActionObjectID, c.ScheduleSetObjectID from tbl_Handler h inner join tbl_CallHandler c on c.ObjectID = h.ObjectID;
create view vw_InterviewHandler as select h.ObjectID, h.DisplayName, d.DTMFAccessID, i.Recipient_GlobalUserObjectID, i.Recipient_DistributionListObjectID, i.AfterMessageCallActionObjectID, i.SendUrgentMsg, h.LocationObjectID, h.PartitionObjectID, h.CreationTime from tbl_Handler h inner join tbl_InterviewHandler i on i.ObjectID = h.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_HandlerObjectID = h.ObjectID and d.IsPrimary = 1;
create view vw_InterviewHandler_List as select h.ObjectID, h.DisplayName from tbl_Handler h inner join tbl_InterviewHandler i on i.ObjectID = h.ObjectID;
create view vw_InterviewHandlerQuestion as select q.ObjectID, q.InterviewHandlerObjectID, h.DisplayName as InterviewHandlerDisplayName, q.QuestionNumber, q.QuestionText, q.MaxResponseSeconds, q.IsActive, q.StreamFileObjectID from tbl_InterviewQuestion q inner join tbl_Handler h on h.ObjectID = q.InterviewHandlerObjectID;
create view vw_DirectoryHandler as select h.ObjectID, h.DisplayName, d.DTMFAccessID, r.SearchSpaceObjectID, r.SearchByFirstName, r.SayExtension, r.MaxMatches, r.ExitCallActionObjectID, r.NoInputCallActionObjectID, r.NoSelectionCallActionObjectID, r.ZeroCallActionObjectID, h.LocationObjectID, h.PartitionObjectID from tbl_Handler h inner join tbl_DirectoryHandler r on r.ObjectID = h.ObjectID left outer join tbl_DtmfAccessId d on d.Parent_HandlerObjectID = h.ObjectID and d.IsPrimary = 1;
create view vw_DirectoryHandler_List as select h.ObjectID, h.DisplayName from tbl_Handler h inner join tbl_DirectoryHandler r on r.ObjectID = h.ObjectID;
create view vw_Greeting as select g.CallHandlerObjectID, g.GreetingType, g.Enabled, g.PlayWhat, g.AfterGreetingCallActionObjectID, a.Action as AfterGreeting_Action, a.TargetConversation as AfterGreeting_TargetConversation, a.TargetHandlerObjectID as AfterGreeting_TargetHandlerObjectID, g.TimeExpires, g.PlayRecordMessagePrompt, g.Reprompts, g.RepromptDelay, g.IgnoreDigits from tbl_Greeting g left outer join tbl_CallAction a on a.ObjectID = g.AfterGreetingCallActionObjectID;
create view vw_GreetingStreamFile as select s.CallHandlerObjectID, s.GreetingType, s.LanguageCode, s.StreamFileObjectID from tbl_GreetingStreamFile s;
create view vw_StreamFile as select s.ObjectID, s.FileName, s.Duration, s.ByteSize, s.WaveFormatObjectID, s.CreationTime from tbl_StreamFile s;
create view vw_WaveFormat as select w.ObjectID, w.FormatName, w.FormatTag, w.Channels, w.SamplesPerSec, w.BitsPerSample from tbl_WaveFormat w;
create view vw_CallAction as select a.ObjectID, a.Action, a.TargetConversation, a.TargetHandlerObjectID, h.DisplayName as TargetHandlerDisplayName from tbl_CallAction a left outer join tbl_Handler h on h.ObjectID = a.TargetHandlerObjectID;
create view vw_MenuEntry as select m.ObjectID, m.CallHandlerObjectID, m.TouchtoneKey, m.Locked, m.CallActionObjectID, a.Action, a.TargetConversation, a.TargetHandlerObjectID from tbl_MenuEntry m left outer join tbl_CallAction a on a.ObjectID = m.CallActionObjectID;
create view vw_TransferOption as select t.ObjectID, t.CallHandlerObjectID, t.TransferOptionType, t.Enabled, t.TransferToExtension, t.Extension, t.TransferType, t.RingsToWait, t.TimeExpires from tbl_TransferOption t;
create view vw_Schedule as select s.ObjectID, s.DisplayName, s.OwnerLocationObjectID, s.IsHoliday from tbl_Schedule s;
create view vw_ScheduleDetail as select d.ObjectID, d.ScheduleObjectID, d.Subject, d.StartTime, d.EndTime, d.StartDate, d.EndDate, d.IsActiveMonday, d.IsActiveTuesday, d.IsActiveWednesday, d.IsActiveThursday, d.IsActiveFriday, d.IsActiveSaturday, d.IsActiveSunday from tbl_ScheduleDetail d;
create view vw_ScheduleSet as select s.ObjectID, s.DisplayName, s.OwnerLocationObjectID from tbl_ScheduleSet s;
create view vw_ScheduleSetMemberMap as select m.ObjectID, m.ScheduleSetObjectID, m.ScheduleObjectID, m.IsExcluded from tbl_ScheduleSetMemberMap m;
create view vw_RoutingRule as select r.ObjectID, r.DisplayName, r.Type, r.State, r.SortOrder, r.Route_Action, r.Route_TargetConversation, r.Route_TargetHandlerObjectID, r.SearchSpaceObjectID, r.ScheduleSetObjectID, r.LanguageCode, r.CreationTime from tbl_RoutingRule r;
create view vw_RoutingRuleParameter as select p.ObjectID, p.RoutingRuleObjectID, p.ParameterName, p.Operator, p.OperandValue from tbl_RoutingRuleParameter p;
create view vw_Conversation as select c.ObjectID, c.ConversationName, c.DisplayName, c.IsSystem from tbl_Conversation c;
create view vw_KeyMapFile as select k.ObjectID, k.FileName, c.ConversationName, k.ConversationObjectID, k.Description from tbl_KeyMapFile k left outer join tbl_Conversation c on c.ObjectID = k.ConversationObjectID;
create view vw_DeviceCustomConvSetting_Effective as select s.ObjectID, s.SubscriberObjectID, s.Device_DtmfAccessIdObjectID, s.SettingName, s.SettingValue, case when s.SettingValue is null then f.DefaultValue else s.SettingValue end as EffectiveValue from tbl_DeviceCustomConvSetting s left outer join tbl_CustomConvSettingDefault f on f.SettingName = s.SettingName;
create view vw_RestrictionTable as select r.ObjectID, r.DisplayName, r.DefaultBlocked, r.MinDigits, r.MaxDigits from tbl_RestrictionTable r;
create view vw_RestrictionPattern as select p.ObjectID, p.RestrictionTableObjectID, p.NumberPattern, p.Blocked, p.SortOrder from tbl_RestrictionPattern p;
create view vw_Agency as select a.ObjectID, a.DisplayName, a.LocationObjectID, a.Description from tbl_Agency a;
create view vw_AgencyExtensionRange as select r.ObjectID, r.AgencyObjectID, r.RangeStart, r.RangeEnd from tbl_AgencyExtensionRange r;
create view vw_BroadcastMessage as select b.ObjectID, b.SenderGlobalUserObjectID, b.StreamFileObjectID, b.Subject, b.StartTime, b.EndTime, b.Priority from tbl_BroadcastMessage b;
create view vw_BroadcastMessageRecipient as select r.ObjectID, r.BroadcastMessageObjectID, r.MemberLocationObjectID from tbl_BroadcastMessageRecipient r;
create view vw_MediaSwitchManufacturer as select m.ObjectID, m.DisplayName from tbl_MediaSwitchManufacturer m;
create view vw_MediaSwitchModel as select m.ObjectID, m.DisplayName, m.MediaSwitchManufacturerObjectID, f.DisplayName as ManufacturerDisplayName from tbl_MediaSwitchModel m inner join tbl_MediaSwitchManufacturer f on f.ObjectID = m.MediaSwitchManufacturerObjectID;
create view vw_MediaSwitch as select s.ObjectID, s.DisplayName, s.MediaSwitchModelObjectID, s.LocationObjectID, s.IntegrationType, s.MwiOnCode, s.MwiOffCode, s.OperatorExtension, s.EncryptionKeyObjectID, s.CreationTime from tbl_MediaSwitch s;
create view vw_MediaSwitchTrunk as select t.ObjectID, t.MediaSwitchObjectID, t.TrunkNumber, t.Description from tbl_MediaSwitchTrunk t;
create view vw_MediaPortGroupTemplate as select t.ObjectID, t.TemplateNameDefault, t.MediaSwitchModelObjectID, t.Protocol from tbl_MediaPortGroupTemplate t;
create view vw_MediaPortGroup as select g.ObjectID, g.DisplayName, g.MediaSwitchObjectID, g.MediaPortGroupTemplateObjectID, g.MediaAnalogProtocolObjectID, g.MwiDelayMs, g.IsEnabled from tbl_MediaPortGroup g;
create view vw_MediaPort as select p.ObjectID, p.DisplayName, p.MediaPortGroupObjectID, g.DisplayName as MediaPortGroupDisplayName, p.MediaSwitchObjectID, p.PortNumber, p.AnswerCalls, p.MessageNotification, p.DialOut, p.TurnMwiOnOff, p.IsEnabled from tbl_MediaPort p inner join tbl_MediaPortGroup g on g.ObjectID = p.MediaPortGroupObjectID;
create view vw_MediaPortConfigState as select s.ObjectID, s.MediaPortObjectID, s.ConfigState, s.LastChanged, s.LastError from tbl_MediaPortConfigState s;
create view vw_MediaPortGroupIPPort as select a.ObjectID, a.MediaPortGroupObjectID, a.IPAddress, a.Port, a.Transport from tbl_MediaPortGroupIPPort a;
create view vw_IPPortReservation as select r.ObjectID, r.VMSServerObjectID, r.IPAddress, r.PortStart, r.PortEnd, r.Purpose from tbl_IPPortReservation r;
create view vw_MediaRemoteService as select s.ObjectID, s.DisplayName, s.HostOrIPAddress, s.Port, s.ServiceType from tbl_MediaRemoteService s;
create view vw_MediaAnalogProtocol as select p.ObjectID, p.DisplayName, p.DialToneFrequency, p.DisconnectToneObjectID, p.FlashMs from tbl_MediaAnalogProtocol p;
create view vw_MediaSerialProtocol as select p.ObjectID, p.DisplayName, p.BaudRate, p.DataBits, p.Parity, p.StopBits from tbl_MediaSerialProtocol p;
create view vw_MediaSerialMWI as select m.ObjectID, m.MediaSerialProtocolObjectID, m.OnFormat, m.OffFormat from tbl_MediaSerialMWI m;
create view vw_SerialLink as select l.ObjectID, l.DisplayName, l.MediaSwitchObjectID, l.MediaSerialProtocolObjectID from tbl_SerialLink l;
create view vw_SerialLinkPort as select p.ObjectID, p.SerialLinkObjectID, p.ComPort, p.VMSServerObjectID from tbl_SerialLinkPort p;
create view vw_DialogicTone as select t.ObjectID, t.ToneName, t.Frequency1, t.Frequency2, t.OnTimeMs, t.OffTimeMs from tbl_DialogicTone t;
create view vw_DialogicTSPDevice as select d.ObjectID, d.DeviceName, d.BoardNumber, d.ChannelNumber, d.MediaPortObjectID from tbl_DialogicTSPDevice d;
create view vw_RTPCodecDef as select c.ObjectID, c.DisplayName, c.PayloadType, c.ClockRate, c.PacketMs from tbl_RTPCodecDef c;
create view vw_VMSServer as select s.ObjectID, s.ServerName, s.IPAddress, s.LocationObjectID, s.IsClusterMaster, s.ClusterMasterObjectID, s.EncryptionKeyObjectID, s.CreationTime from tbl_VMSServer s;
create view vm_VMCluster as select s.ObjectID, s.ServerName as ClusterName, s.IPAddress, s.LocationObjectID from tbl_VMSServer s where s.IsClusterMaster = 1;
create view vw_VMSRole as select r.ObjectID, r.RoleName, r.Description from tbl_VMSRole r;
create view vw_VMSServerRole as select a.ObjectID, a.VMSServerObjectID, a.VMSRoleObjectID, a.IsActive from tbl_VMSServerRole a;
create view vw_VMSTemplate as select t.ObjectID, t.TemplateName, t.Description from tbl_VMSTemplate t;
create view vw_VMSRoleTemplate as select a.ObjectID, a.VMSTemplateObjectID, a.VMSRoleObjectID from tbl_VMSRoleTemplate a;
create view vw_NotificationDevice as select n.ObjectID, n.SubscriberObjectID, n.DisplayName, n.DeviceKind, n.Active, n.PhoneNumber, n.MediaSwitchObjectID, n.ScheduleSetObjectID, n.RetriesOnBusy, n.CreationTime from tbl_NotificationDevice n;
create view vw_NotificationDeviceConversation as select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.ConversationObjectID, n.PromptForId from tbl_NotificationDeviceConversation n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID;
create view vw_NotificationDevicePager as select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.PagerNumber, n.PagerMessage from tbl_NotificationDevicePager n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID;
create view vw_NotificationDeviceSMS as select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.SMPPProviderObjectID, n.RecipientAddress from tbl_NotificationDeviceSMS n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID;
create view vw_NotificationDeviceSMTP as select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.SmtpAddress, n.SmtpServerObjectID from tbl_NotificationDeviceSMTP n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID;
create view vw_NotificationDeviceMP3 as select n.ObjectID, d.SubscriberObjectID, d.DisplayName, n.SmtpAddress, n.AttachMessage from tbl_NotificationDeviceMP3 n inner join tbl_NotificationDevice d on d.ObjectID = n.ObjectID;
create view vw_NotificationMwi as select m.ObjectID, m.SubscriberObjectID, m.DisplayName, m.MediaSwitchObjectID, m.Extension, m.Active from tbl_NotificationMwi m;
create view vw_NotificationRule as select r.ObjectID, r.SubscriberObjectID, r.DisplayName, r.NotificationDeviceObjectID, r.ScheduleSetObjectID, r.Active from tbl_NotificationRule r;
create view vw_NotificationRuleCriteria as select c.ObjectID, c.NotificationRuleObjectID, c.MessageKind, c.UrgentOnly from tbl_NotificationRuleCriteria c;
create view vw_NotificationRuleEvent as select e.ObjectID, e.NotificationRuleObjectID, e.EventType, e.DelayMinutes from tbl_NotificationRuleEvent e;
create view vw_ExternalService as select s.ObjectID, s.DisplayName, s.ServiceType, s.ServerName, s.IsEnabled from tbl_ExternalService s;
create view vw_SmtpServer as select s.ObjectID, s.DisplayName, s.DomainName, s.HostAddress, s.Port from tbl_SmtpServer s;
create view vw_RemoteNetwork as select n.ObjectID, n.DisplayName, n.LocalIdentity, n.RemoteIdentity, n.LocationObjectID from tbl_RemoteNetwork n;
create view vw_MessageAgingPolicy as select p.ObjectID, p.DisplayName, p.Enabled, p.DaysToDeleted, p.DaysToPurge from tbl_MessageAgingPolicy p;
create view vw_EncryptionKey as select k.ObjectID, k.Certificate, k.KeyType, k.ExpirationTime from tbl_EncryptionKey k;
create view vw_TaskPeriodic as select t.ObjectID, t.ClassName, t.IntervalMinutes, t.LastRun, t.NextRun, t.IsEnabled from tbl_TaskPeriodic t;
create view vw_Service as select s.ObjectID, s.DisplayName, s.ServiceName, s.VMSServerObjectID, s.StartType, s.State from tbl_Service s;
create view vw_SMPPProvider as select p.ObjectID, p.TextName, p.HostAddress, p.Port, p.SystemId, p.Owner_SubscriberObjectID from tbl_SMPPProvider p;
create view vw_SMTPAddress as select a.ObjectID, a.SMTPAddress, a.Object_GlobalUserObjectID, a.Object_DistributionListObjectID from tbl_SmtpAddress a;
create view vw_SmtpProxyAddress as select a.ObjectID, a.SMTPAddress, a.Object_GlobalUserObjectID, a.Object_DistributionListObjectID from tbl_SmtpProxyAddress a;
create view vw_TreeControlNode as select n.ObjectID, n.ParentObjectID, n.NodeName, n.PageName, n.SortOrder from tbl_TreeControlNode n;
create view vw_MailboxStoreMap as select s.ObjectID, s.DisplayName, s.MailDatabase, s.ServerName, s.MaxSizeMB, s.IsEnabled, s.CreationTime from tbl_MailboxStoreMap s;
create view vw_Mailbox as select m.MailboxID, m.UserObjectID, m.MailboxStoreObjectID, s.MailDatabase, s.DisplayName as MailboxStoreDisplayName, m.CreationTime from tbl_MailboxMap m inner join tbl_MailboxStoreMap s on s.ObjectID = m.MailboxStoreObjectID;
create view vw_MailboxMap as select m.MailboxID, m.UserObjectID, m.MailboxStoreObjectID, m.CreationTime from tbl_MailboxMap m;
create view vw_Configuration as select c.ObjectID, c.ParentID, c.Type, c.Name, c.FullName, c.HasChildNodes, c.ValueBool, c.ValueDate, c.ValueFloat, c.ValueGUID, c.ValueLong, c.ValueString, case when c.ValueString is not null then c.ValueString when c.ValueLong is not null then cast(c.ValueLong as lvarchar(2048)) when c.ValueGUID is not null then c.ValueGUID when c.ValueFloat is not null then cast(c.ValueFloat as lvarchar(2048)) when c.ValueDate is not null then cast(c.ValueDate as lvarchar(2048)) when c.ValueBool is not null then cast(c.ValueBool as lvarchar(2048)) end as Value from tbl_Configuration c;
